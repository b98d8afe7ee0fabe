/*
 * Gives one place to read and change the player's name, haptics, music and sound. The name and
 * haptics are members that Sync covers, while the audio switches have no member of their own. Only
 * the name has a change event here.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizable.h"

namespace Kestrane::Core::Runtime::inline Audio {
class AudioMixerExposedParameter;
}
namespace Kestrane::Core::Runtime::inline DataVariables {
class DataVariableAssetEvent;
class DataVariablesManager;
}
namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}
namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}

namespace Kestrane::Game::Runtime::inline User {

/// The player's name and switches. Music and sound live in their mixer parameters, which the audio system saves.
class UserSettings final : public BaseBehaviour,
                           public virtual IInjectable,
                           public virtual IInitable,
                           public virtual IDisposable,
                           public ISynchronizable {
public:
    // On comes first and is therefore 0, so compare with the names: a cast to bool would read the
    // wrong way round.
    enum class ToggleOption { On, Off };

    static void Describe(Type<UserSettings>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;
    void Sync(State& state) override;

    // Refers to the member itself, so the text changes with the next SetUserName; copy it to keep
    // the old name.
    const std::string& UserName() const { return _userName; }
    void SetUserName(const std::string& userName);

    ToggleOption IsHapticActive() const { return _isHapticActive; }
    // Sets the given option rather than flipping the current one, and raises no event.
    void ToggleHaptic(ToggleOption option) { _isHapticActive = option; }

    const std::shared_ptr<AudioMixerExposedParameter>& MusicMixer() const { return _musicMixer; }
    const std::shared_ptr<AudioMixerExposedParameter>& SoundEffectsMixer() const { return _soundEffectsMixer; }
    ToggleOption IsMusicActive() const;
    ToggleOption IsSfxActive() const;
    void ToggleMusic(ToggleOption option);
    void ToggleSfx(ToggleOption option);

    // Carries no value; listeners read UserName, which already holds the new name.
    Event<> UserNameChanged;

private:
    void OnUserNameChanged(std::string userName);

    /// A `DataEvent<std::string>`, through which a new name arrives.
    std::shared_ptr<DataVariableAssetEvent> _userNameChanged;
    // IsMusicActive and ToggleMusic need this to be set, while MusicMixer hands it out as it is.
    std::shared_ptr<AudioMixerExposedParameter> _musicMixer;
    std::shared_ptr<AudioMixerExposedParameter> _soundEffectsMixer;

    Ref<SaveGroup> _saveGroup;
    Ref<DataVariablesManager> _dataVariablesManager;

    ToggleOption _isHapticActive = ToggleOption::On;
    std::string _userName;
    // Held from Init to Dispose, and null if Init found no event to register with.
    std::shared_ptr<IDisposable> _userNameChangedHandle;
};

}

#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Audio {
class AudioSystemPlayer;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

class ChipAudioSettings;

/// Plays the sounds of a view's animation events, and lets the last one outlive the view.
class ChipAudioController final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<ChipAudioController>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void PlaySound(const std::string& eventName);
    /// Takes a sound that is under way out of the view, which would stop it by being switched off.
    void LetSoundPlayOn();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { LetSoundPlayOn(); }
    void OnDestroy() override;

    Ref<AudioSystemPlayer> _player;
    std::shared_ptr<ChipAudioSettings> _settings;

    Ref<Instantiator> _instantiator;
    Action<> _disposePlayer;
};

}

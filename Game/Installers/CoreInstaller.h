#pragma once

#include "Core/DependencyInjection/BaseSceneInstaller.h"

namespace Kestrane::Core::Runtime::inline Audio {
class AudioMixerExposedParameter;
class AudioSourceProviderController;
}
namespace Kestrane::Core::Runtime::inline Canvases {
class ScreenController;
}
namespace Kestrane::Core::Runtime::inline Debug {
class CheatPanelCategory;
}
namespace Kestrane::Core::Runtime::inline General {
class GameConstantsAsset;
}
namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}

namespace Kestrane::Game::Runtime::inline Installers {

/// The core scene's services: time, the debug tools, texts, popups, controls, sound, the input lock and the core and
/// settings saves.
class CoreInstaller final : public BaseSceneInstaller {
public:
    static constexpr const char* SoundParameterId = "SoundParameter";
    static constexpr const char* MusicParameterId = "MusicParameter";
    static constexpr const char* BackgroundMusicPlayerId = "BackgroundMusicPlayer";

    static void Describe(Type<CoreInstaller>& type);

    void InstallBindings(Context& context) override;

private:
    Ref<SaveGroup> _coreSaveGroup;
    Ref<SaveGroup> _settingsSaveGroup;
    std::shared_ptr<GameConstantsAsset> _gameConstantsAsset;
    std::shared_ptr<ScreenController> _screenController;
    std::shared_ptr<AudioMixerExposedParameter> _soundParameter;
    std::shared_ptr<AudioMixerExposedParameter> _musicParameter;
    Ref<AudioSourceProviderController> _backgroundMusicPlayer;
    /// Kept for the debug panel's authors; nothing binds it.
    std::shared_ptr<CheatPanelCategory> _timeProfilerCheatCategory;
};

}

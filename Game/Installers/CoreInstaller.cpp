/*
 * Fills the core scene's container with its shared services. The systems are found as components
 * of the scene, while the save groups, constants, screen controller and sound objects come from
 * fields set on the installer through Describe. Consumers then resolve them by type, or by type
 * and id where an id is given.
 */
#include "Game/Installers/CoreInstaller.h"

#include "Core/Audio/AudioMixerExposedParameter.h"
#include "Core/Audio/AudioSourceProviderController.h"
#include "Core/Audio/AudioSystem.h"
#include "Core/Canvases/ScreenController.h"
#include "Core/Debug/CheatPanel.h"
#include "Core/Debug/CheatPanelCategory.h"
#include "Core/Debug/DebugStatesSystem.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/General/GameConstantsAsset.h"
#include "Core/InputLock/InputLockSystem.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/Saves/SaveManager.h"
#include "Core/Time/TimeSystem.h"
#include "Game/User/UserConsentData.h"

namespace Kestrane::Game::Runtime::inline Installers {

KESTRANE_TYPE(CoreInstaller);

void CoreInstaller::Describe(Type<CoreInstaller>& type) {
    type.Is<BaseSceneInstaller>()
        .Field("_coreSaveGroup", &CoreInstaller::_coreSaveGroup)
        .Field("_settingsSaveGroup", &CoreInstaller::_settingsSaveGroup)
        .Field("_gameConstantsAsset", &CoreInstaller::_gameConstantsAsset)
        .Field("_screenController", &CoreInstaller::_screenController)
        .Field("_soundParameter", &CoreInstaller::_soundParameter)
        .Field("_musicParameter", &CoreInstaller::_musicParameter)
        .Field("_backgroundMusicPlayer", &CoreInstaller::_backgroundMusicPlayer)
        .Field("_timeProfilerCheatCategory", &CoreInstaller::_timeProfilerCheatCategory);
}

void CoreInstaller::InstallBindings(Context& context) {
    // The base installer's own bindings go in first, ahead of this scene's.
    BaseSceneInstaller::InstallBindings(context);
    context.BindSceneComponent<TimeSystem>();
    context.BindSceneComponent<UserConsentData>();
    context.BindSceneComponent<CheatPanel>();
    context.BindSceneComponent<LocalizationSystem>();
    context.BindSceneComponent<DebugStatesSystem>();
    context.BindSceneComponent<PopupSystem>();
    context.BindSceneComponent<GameControlsSystem>();
    context.BindSceneComponent<AudioSystem>();
    context.BindSceneComponent<InputLockSystem>();
    context.BindInstance(_coreSaveGroup);
    // Both save groups have the same type, so the settings one carries the enum's name as its id,
    // and a request without an id means the core group. Renaming the enum value changes the id
    // that consumers have to ask for.
    context.BindInstance(_settingsSaveGroup, EnumName(SaveManager::Group::Settings));
    context.BindInstance(_gameConstantsAsset);
    context.BindInstance(_screenController);
    // Sound and music share one parameter type as well; the ids keep them apart, and consumers can
    // take them from the header's constants.
    context.BindInstance(_soundParameter, SoundParameterId);
    context.BindInstance(_musicParameter, MusicParameterId);
    context.BindInstance(_backgroundMusicPlayer, BackgroundMusicPlayerId);
}

}

/*
 * Binds the rooms screen's services after the base bindings: three objects held in the installer's
 * fields and three components named by type alone.
 */
#include "Game/Installers/MetaInstaller.h"

#include "Core/Audio/AudioSystemPlayer.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/TransformLookup/TransformLookupContextRegistrator.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Installers/DefaultContextProvider.h"
#include "Game/Rooms/UIRoomSwiper.h"

namespace Kestrane::Game::Runtime::inline Installers {

KESTRANE_TYPE(MetaInstaller);

void MetaInstaller::Describe(Type<MetaInstaller>& type) {
    type.Is<BaseSceneInstaller>()
        .Field("_camera", &MetaInstaller::_camera)
        .Field("_sceneSoundsAudioSystemPlayer", &MetaInstaller::_sceneSoundsAudioSystemPlayer)
        .Field("_uiRoomSwiper", &MetaInstaller::_uiRoomSwiper);
}

void MetaInstaller::InstallBindings(Context& context) {
    BaseSceneInstaller::InstallBindings(context);
    // The three field objects go without an id, as each has a type of its own; a second Camera
    // would need an id to be told apart.
    context.BindInstance(_camera);
    context.BindInstance(_sceneSoundsAudioSystemPlayer);
    context.BindSceneComponent<SaveGroup>();
    context.BindSceneComponent<TransformLookupContextRegistrator>();
    context.BindSceneComponent<DefaultContextProvider>();
    context.BindInstance(_uiRoomSwiper);
}

}

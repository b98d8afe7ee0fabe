/*
 * Declares an installer with three fields, which Describe lists and InstallBindings binds; its
 * other bindings need no field.
 */
#pragma once

#include "Core/DependencyInjection/BaseSceneInstaller.h"

namespace Kestrane::Engine {
class Camera;
}
namespace Kestrane::Core::Runtime::inline Audio {
class AudioSystemPlayer;
}
namespace Kestrane::Game::Runtime::inline Rooms {
class UIRoomSwiper;
}

namespace Kestrane::Game::Runtime::inline Installers {

/// The rooms screen's services.
class MetaInstaller final : public BaseSceneInstaller {
public:
    static void Describe(Type<MetaInstaller>& type);

    void InstallBindings(Context& context) override;

private:
    // Forward-declared types are enough for these fields, since each is held through a Ref.
    Ref<Camera> _camera;
    Ref<AudioSystemPlayer> _sceneSoundsAudioSystemPlayer;
    Ref<UIRoomSwiper> _uiRoomSwiper;
};

}

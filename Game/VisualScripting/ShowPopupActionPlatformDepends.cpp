/*
 * Chooses a popup scene by platform, preloads it, and shows it when Action is called. Both paths
 * take the scene from PlatformScene and the context from ContextInstance, so they work from the
 * same choice.
 */
#include "Game/VisualScripting/ShowPopupActionPlatformDepends.h"

#include "Core/Popups/ShowPopupTriggers.h"
#include "Core/Utils/EditorUtils.h"
#include "Game/Installers/SceneReferencePlatformFactory.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

KESTRANE_TYPE(ShowPopupActionPlatformDepends);

void ShowPopupActionPlatformDepends::Describe(Type<ShowPopupActionPlatformDepends>& type) {
    type.Is<BaseBehaviour, IResourcePreloader, IInjectable>()
        .Field("_sceneReferencePlatformFactory", &ShowPopupActionPlatformDepends::_sceneReferencePlatformFactory)
        .Field("_closeOtherPopups", &ShowPopupActionPlatformDepends::_closeOtherPopups)
        .Method("Action", &ShowPopupActionPlatformDepends::Action);
}

void ShowPopupActionPlatformDepends::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

ProcessPtr ShowPopupActionPlatformDepends::Preload() {
    return ContextInstance().PreloadScene(PlatformScene());
}

void ShowPopupActionPlatformDepends::Action() {
    ContextInstance().Show(PlatformScene(), std::make_shared<Popup::Args>());
}

SceneReferencePtr ShowPopupActionPlatformDepends::PlatformScene() const {
    // Asks the factory anew on each call, and the factory field must be set.
    return Required(_sceneReferencePlatformFactory).GetSceneReference(EditorUtils::GetPlatform());
}

ShowPopupContext& ShowPopupActionPlatformDepends::ContextInstance() {
    // Borrows the helper of BaseShowPopupTrigger without deriving from it, handing over this
    // component's own members. The instantiator comes from injection, which therefore has to
    // precede Preload and Action.
    return BaseShowPopupTrigger::ContextInstance(_contextInstance, _instantiator, _closeOtherPopups);
}

}

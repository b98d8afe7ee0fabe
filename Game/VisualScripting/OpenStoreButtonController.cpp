/*
 * Subscribes to the button on its own object in Awake and opens the store page on each click.
 */
#include "Game/VisualScripting/OpenStoreButtonController.h"

#include "Core/Utils/PlatformUtils.h"
#include "Engine/Interface/Button.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

KESTRANE_TYPE(OpenStoreButtonController, BaseBehaviour, IInjectable);

void OpenStoreButtonController::InjectDependencies(DependencyContainer& container) {
    _platformUtils = container.Resolve<PlatformUtils>();
}

void OpenStoreButtonController::Awake() {
    // The object must carry a Button. The injected utilities are first used on a click, not here.
    GetComponent<Button>()->Clicked += {this, &OpenStoreButtonController::OnClicked};
}

void OpenStoreButtonController::OnClicked() {
    _platformUtils->OpenStorePage();
}

}

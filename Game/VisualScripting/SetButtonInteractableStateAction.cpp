/*
 * Finds a button by its id on entering the state, sets whether it can be clicked, and finishes at
 * once.
 */
#include "Game/VisualScripting/SetButtonInteractableStateAction.h"

#include "Core/TransformLookup/TransformLookupSystem.h"
#include "Engine/Interface/Button.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

KESTRANE_TYPE(SetButtonInteractableStateAction);

void SetButtonInteractableStateAction::Describe(Type<SetButtonInteractableStateAction>& type) {
    type.Is<StateAction, IInjectable>()
        .Field("buttonId", &SetButtonInteractableStateAction::_buttonId)
        .Field("isInteractable", &SetButtonInteractableStateAction::_isInteractable);
}

void SetButtonInteractableStateAction::InjectDependencies(DependencyContainer& container) {
    _transformLookupSystem = container.Resolve<TransformLookupSystem>();
}

void SetButtonInteractableStateAction::OnEnter() {
    // Looked up on entry, not at injection, so the button may be registered later, but must be
    // there by now with its Button on the found transform.
    _transformLookupSystem->FindTransform(_buttonId)->GetComponent<Button>()->SetInteractable(_isInteractable);
    Finish();
}

}

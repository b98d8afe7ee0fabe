/*
 * Declares a state action that is given a button's id and the interactable value to set on it.
 */
#pragma once

#include "Core/Core.h"
#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {
class TransformLookupId;
class TransformLookupSystem;
}

namespace Kestrane::Game::Runtime::inline VisualScripting {

/// Makes the button registered under an id take clicks, or not.
class SetButtonInteractableStateAction final : public StateAction, public virtual IInjectable {
public:
    static void Describe(Type<SetButtonInteractableStateAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnter() override;

    std::shared_ptr<TransformLookupId> _buttonId;
    // False unless set, so an action given just an id turns the button off.
    bool _isInteractable = false;
    Ref<TransformLookupSystem> _transformLookupSystem;
};

}

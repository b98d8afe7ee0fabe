/*
 * Combines a list of conditions into one decision and applies it to game objects and components. A
 * condition's change event leads to UpdateActivity, which calls SetActive only if the answer
 * differs from _isActive. Activation is applied at once, between Activating and Activated, while
 * deactivation passes through a deferred invocation that listeners can hold back.
 * InjectDependencies creates that invocation and so has to come before Init.
 */
#include "Core/Activity/ActivityController.h"

namespace Kestrane::Core::Runtime::inline Activity {

KESTRANE_TYPE(ActivityController);

void ActivityController::Describe(Type<ActivityController>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable, IManualObjectActivityHandler>()
        .Field("_controlSelfObject", &ActivityController::_controlSelfObject)
        .Field("_gameObjects", &ActivityController::_gameObjects)
        .Field("_components", &ActivityController::_components)
        .Field("_operand", &ActivityController::_operand)
        .Field("_conditions", &ActivityController::_conditions)
        .Method("UpdateActivity", &ActivityController::UpdateActivity);
}

void ActivityController::InjectDependencies(DependencyContainer& /*container*/) {
    _deactivationInvocation = DeferredInvocation::Create(Action<>(this, [this] {
        // The invocation may finish late, after this component was destroyed.
        if (!IsDestroyed()) {
            ApplyActivation(false);
        }
    }));
}

void ActivityController::Init() {
    // Calls SetActive directly, since _isActive starts as false: UpdateActivity would take a first
    // false answer for no change and leave objects that were authored on as they are.
    SetActive(ShouldBeActive());
    for (const ActivityConditionReference& condition : _conditions) {
        condition.Value()->ShouldBeActiveChanged += {this, &ActivityController::UpdateActivity};
    }
}

void ActivityController::Dispose() {
    for (const ActivityConditionReference& reference : _conditions) {
        if (const Ref<IActivityCondition> condition = reference.Value()) {
            condition->ShouldBeActiveChanged -= {this, &ActivityController::UpdateActivity};
        }
    }
}

bool ActivityController::IsHandled(Ref<GameObject> gameObject) {
    // The own object counts only if this controller switches it, as in ApplyActivation.
    return (_controlSelfObject && gameObject == GetGameObject()) ||
           std::ranges::find(_gameObjects, gameObject) != _gameObjects.end();
}

void ActivityController::UpdateActivity() {
    if (const bool shouldBeActive = ShouldBeActive(); shouldBeActive != _isActive) {
        SetActive(shouldBeActive);
    }
}

bool ActivityController::ShouldBeActive() const {
    const auto holds = [](const ActivityConditionReference& condition) { return condition.Value()->ShouldBeActive(); };
    switch (_operand) {
        // With no conditions, And gives true and Or gives false.
        case ConditionsOperand::And: return std::ranges::all_of(_conditions, holds);
        case ConditionsOperand::Or: return std::ranges::any_of(_conditions, holds);
    }
    return false;
}

void ActivityController::SetActive(bool isActive) {
    // Set before any event or switch, so that code run by them, such as TryShow in
    // ActivityAnimationPresenter, already reads the new decision from IsActive.
    _isActive = isActive;
    if (isActive) {
        // Raised before the objects are switched on: a listener still holding an earlier
        // deactivation lets go here, and a switch-off that this sets free is undone by the next
        // line.
        Activating.Raise();
        ApplyActivation(true);
        Activated.Raise();
    } else if (_deactivationInvocation) {
        _deactivationInvocation->StartAndRelease(
            [this](const InvocationHandle& handle) { Deactivating.Raise(handle); });
    }
}

void ActivityController::ApplyActivation(bool isActive) {
    if (_controlSelfObject) {
        GetGameObject()->SetActive(isActive);
    }
    for (const Ref<GameObject>& gameObject : _gameObjects) {
        if (gameObject) {
            gameObject->SetActive(isActive);
        }
    }
    for (const Ref<Component>& component : _components) {
        // Transforms are passed over, so listing one has no effect.
        if (component && !component.As<Transform>()) {
            component->SetEnabled(isActive);
        }
    }
    ActivationApplied.Raise(isActive);
}

}

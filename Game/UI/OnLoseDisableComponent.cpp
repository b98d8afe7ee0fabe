/*
 * Listens for the level-failing event while the component is enabled, and switches one collider
 * off when it fires. InjectDependencies has to run before OnEnable, which subscribes through the
 * injected system.
 */
#include "Game/UI/OnLoseDisableComponent.h"

#include "Engine/Input/Collider2D.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"

namespace Kestrane::Game::Runtime::inline UI {

KESTRANE_TYPE(OnLoseDisableComponent);

void OnLoseDisableComponent::Describe(Type<OnLoseDisableComponent>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("collider", &OnLoseDisableComponent::_collider);
}

void OnLoseDisableComponent::InjectDependencies(DependencyContainer& container) {
    _levelCompletionSystem = container.Resolve<LevelCompletionSystem>();
}

void OnLoseDisableComponent::OnEnable() {
    _levelCompletionSystem->AddLevelFailingEventHandler({this, &OnLoseDisableComponent::StopAcceleration}, 1);
}

void OnLoseDisableComponent::OnDisable() {
    // An empty reference, as before injection, means there is nothing to unsubscribe from.
    if (_levelCompletionSystem) {
        // The object and method must be the same pair that OnEnable passed in.
        _levelCompletionSystem->RemoveLevelFailingEventHandler({this, &OnLoseDisableComponent::StopAcceleration});
    }
}

void OnLoseDisableComponent::StopAcceleration(const InvocationHandle& /*handle*/) {
    // The collider is optional. Nothing in this class enables it again, not even OnEnable.
    if (_collider) {
        _collider->SetEnabled(false);
    }
}

}

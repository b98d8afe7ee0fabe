/*
 * Shows the panel when the level is initialised and hides it on failure.
 */
#include "Match3/Hud/Match3LevelPanelController.h"

#include "Match3/LevelCompletion/LevelFailureSystem.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(Match3LevelPanelController, BaseBehaviour, IInjectable, IInitable, IDisposable);

void Match3LevelPanelController::InjectDependencies(DependencyContainer& container) {
    _failureSystem = container.Resolve<LevelFailureSystem>();
}

void Match3LevelPanelController::Init() {
    // A loss leaves the object inactive, so it is switched on again here. The subscription lasts
    // until disposal, not until disabling, because the handler itself disables the object.
    GetGameObject()->SetActive(true);
    _failureSystem->LevelFailed += {this, &Match3LevelPanelController::OnLevelFailed};
}

void Match3LevelPanelController::Dispose() {
    _failureSystem->LevelFailed -= {this, &Match3LevelPanelController::OnLevelFailed};
}

}

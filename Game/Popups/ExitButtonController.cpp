/*
 * Ties a button's click to LoadLocation for as long as the component is enabled. OnEnable adds the
 * click handler and a level-succeeding handler, and OnDisable takes both off again. The succeeding
 * handler removes the click handler early, so a later click no longer starts a load.
 * InjectDependencies has to run before Preload and OnEnable, which use the resolved systems
 * without a null check.
 */
#include "Game/Popups/ExitButtonController.h"

#include "Core/Popups/PopupSystem.h"
#include "Core/SceneLoading/LoadingSequenceMeta.h"
#include "Engine/Interface/Button.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"

namespace Kestrane::Game::Runtime::inline Popups {

KESTRANE_TYPE(ExitButtonController);

void ExitButtonController::Describe(Type<ExitButtonController>& type) {
    type.Is<BaseBehaviour, IInjectable, IResourcePreloader>()
        .Field("_button", &ExitButtonController::_button)
        .Field("_quitPopup", &ExitButtonController::_quitPopup)
        .Method("OnButtonClicked", &ExitButtonController::OnButtonClicked)
        .Method("OnLevelSucceeding", &ExitButtonController::OnLevelSucceeding);
}

void ExitButtonController::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
    _levelCompletionSystem = container.Resolve<LevelCompletionSystem>();
    _loadingSequenceMeta = container.Resolve<LoadingSequenceMeta>();
}

ProcessPtr ExitButtonController::Preload() {
    return _popupSystem->PreloadPopup(_quitPopup);
}

void ExitButtonController::OnEnable() {
    _button->Clicked += {this, &ExitButtonController::OnButtonClicked};
    _levelCompletionSystem->AddLevelSucceedingEventHandler({this, &ExitButtonController::OnLevelSucceeding}, 1);
}

void ExitButtonController::OnDisable() {
    // Either object may already be gone when this runs, so each is tested before its handler is
    // removed.
    if (_button) {
        _button->Clicked -= {this, &ExitButtonController::OnButtonClicked};
    }
    if (_levelCompletionSystem) {
        _levelCompletionSystem->RemoveLevelSucceedingEventHandler({this, &ExitButtonController::OnLevelSucceeding});
    }
}

void ExitButtonController::OnButtonClicked() {
    _loadingSequenceMeta->LoadLocation();
}

void ExitButtonController::OnLevelSucceeding() {
    // The level-succeeding handler itself stays until OnDisable; enabling the component again
    // brings the click back.
    _button->Clicked -= {this, &ExitButtonController::OnButtonClicked};
}

}

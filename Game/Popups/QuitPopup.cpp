/*
 * Passes the player's answer to the caller's callback and takes the popup away if the level is won
 * in the meantime. While enabled it listens for the level succeeding and for the goals-completed
 * popup starting to show, and either one hides it. Those automatic hides do not raise the
 * callback.
 */
#include "Game/Popups/QuitPopup.h"

#include "Core/Popups/PopupSystem.h"
#include "Game/LevelViews/LevelDifficultySpawner.h"
#include "Game/Popups/MissionGoalsOverviewPopups.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Game::Runtime::inline Popups {

KESTRANE_TYPE(QuitPopup);

void QuitPopup::Describe(Type<QuitPopup>& type) {
    type.Is<Popup, IResourcePreloader>()
        .Field("_levelDifficultySpawner", &QuitPopup::_levelDifficultySpawner)
        .Method("RaiseQuitAcceptCallback", &QuitPopup::RaiseQuitAcceptCallback)
        .Method("HideThisPopup", &QuitPopup::HideThisPopup);
}

void QuitPopup::InjectDependencies(DependencyContainer& container) {
    Popup::InjectDependencies(container);
    _levelCompletionSystem = container.Resolve<LevelCompletionSystem>();
    _levelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

ProcessPtr QuitPopup::Preload() {
    return LevelDifficultySpawner::PreloadForCurrentLevel(_levelDifficultySpawner, _levelInfoProvider);
}

void QuitPopup::Dispose() {
    Popup::Dispose();
    LevelDifficultySpawner::DisposeIfAny(_levelDifficultySpawner);
}

void QuitPopup::Initialize(const PopupArgsPtr& args) {
    Popup::Initialize(args);
    // Arguments of another kind leave this null, and the popup then works without a callback.
    _args = Cast<Args>(args);
}

void QuitPopup::OnEnable() {
    GetPopupSystem()->PopupShowing += {this, &QuitPopup::OnPopupShowing};
    _levelCompletionSystem->AddLevelSucceedingEventHandler({this, &QuitPopup::HideThisPopup}, 0);
    Popup::OnEnable();
}

void QuitPopup::OnDisable() {
    // The popup system may already be gone when the popup is disabled, so it is tested here,
    // unlike in OnEnable.
    if (const Ref<PopupSystem> popupSystem = GetPopupSystem()) {
        popupSystem->PopupShowing -= {this, &QuitPopup::OnPopupShowing};
    }
    if (_levelCompletionSystem) {
        _levelCompletionSystem->RemoveLevelSucceedingEventHandler({this, &QuitPopup::HideThisPopup});
    }
    Popup::OnDisable();
}

void QuitPopup::RaiseQuitAcceptCallback(bool isAccepted) {
    // Only reports the answer; closing the popup is left to HideThisPopup.
    if (_args && _args->QuitAcceptCallback) {
        _args->QuitAcceptCallback(isAccepted);
    }
}

void QuitPopup::HideThisPopup() {
    GetPopupSystem()->Hide(Ref<Popup>(this));
}

void QuitPopup::OnPopupShowing(Ref<Popup> popup) {
    // The event is raised for other popups as well, and the cast lets only the goals-completed one
    // close this popup.
    if (popup.As<MissionGoalsCompletedOverviewPopup>()) {
        HideThisPopup();
    }
}

}

/*
 * Connects the level's end to the popup system. Each of the two components subscribes in Init to
 * one event, of the reward sequence or of the failure handler, and answers it by showing the popup
 * that the event names, with the event's callback packed into the popup's arguments. They keep no
 * state between events, and injection must come before Init.
 */
#include "Game/UI/LevelEndPopupsDelegates.h"

#include "Core/Popups/PopupSystem.h"
#include "Game/Popups/MissionCompletePopup.h"
#include "Game/Popups/OutOfMovesPopup.h"
#include "Match3/LevelCompletion/LevelFailureHandler.h"
#include "Match3/LevelCompletion/LevelRewardSequence.h"

namespace Kestrane::Game::Runtime::inline UI {

// With no fields to describe, both types list their bases here.
KESTRANE_TYPE(LevelRewardSequencePopupsDelegate, BaseBehaviour, IDisposable, IInitable, IInjectable);
KESTRANE_TYPE(OutOfMovesUIEventHandler, BaseBehaviour, IInitable, IDisposable, IInjectable);

void LevelRewardSequencePopupsDelegate::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
    _levelRewardSequence = container.Resolve<LevelRewardSequence>();
}

void LevelRewardSequencePopupsDelegate::Init() {
    _levelRewardSequence->OnCompleteUI += {this, &LevelRewardSequencePopupsDelegate::OnCompleteUI};
}

void LevelRewardSequencePopupsDelegate::Dispose() {
    // The sequence may be an empty reference by now, and then there is nothing to unsubscribe
    // from.
    if (_levelRewardSequence) {
        _levelRewardSequence->OnCompleteUI -= {this, &LevelRewardSequencePopupsDelegate::OnCompleteUI};
    }
}

void LevelRewardSequencePopupsDelegate::OnCompleteUI(const SceneReferencePtr& popup,
                                                     const Action<>& sequenceEndedCallback) {
    // New arguments for each request, so one popup's callback never replaces another's.
    const auto args = std::make_shared<MissionCompletePopup::Args>();
    args->SequenceEnded = sequenceEndedCallback;
    _popupSystem->Show(popup, args);
}

void OutOfMovesUIEventHandler::InjectDependencies(DependencyContainer& container) {
    _levelFailureHandler = container.Resolve<LevelFailureHandler>();
    _popupSystem = container.Resolve<PopupSystem>();
}

void OutOfMovesUIEventHandler::Init() {
    _levelFailureHandler->OnOutOfMovesUI += {this, &OutOfMovesUIEventHandler::OnOutOfMovesUI};
}

void OutOfMovesUIEventHandler::Dispose() {
    if (_levelFailureHandler) {
        _levelFailureHandler->OnOutOfMovesUI -= {this, &OutOfMovesUIEventHandler::OnOutOfMovesUI};
    }
}

void OutOfMovesUIEventHandler::OnOutOfMovesUI(const SceneReferencePtr& popup, const Action<bool>& outOfMovesResult) {
    const auto args = std::make_shared<OutOfMovesPopup::Args>();
    // Passed on without being called here: the bool comes from the popup's side and goes straight
    // to whoever raised the event.
    args->outOfMovesResult = outOfMovesResult;
    _popupSystem->Show(popup, args);
}

}

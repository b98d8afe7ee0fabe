/*
 * Decides what happens when the player runs out of moves. The failing event hands over a handle,
 * which is locked while an offer is shown and unlocked once the answer is in; the completion
 * system then goes on by the state of the rule. A final loss, closing the debriefing or leaving
 * the popup leads back to the rooms, and a replay loads the level again. `Init` and `Dispose`
 * frame each level, resetting the leaving flag and the try count.
 */
#include "Match3/LevelCompletion/LevelFailureHandler.h"

#include "Core/AsyncProcesses/ParallelAsyncProcess.h"
#include "Core/Popups/Popup.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/SceneLoading/LoadingSequenceMeta.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/LevelCompletion/LevelFailureSystem.h"
#include "Match3/Levels/BaseLoadingSequenceM3.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

KESTRANE_TYPE(LevelFailureHandler);

std::string PurchasePlaceExtensions::ToAnalyticsId(DebriefingDecisionType decision) {
    switch (decision) {
        case DebriefingDecisionType::Replay: return "replay";
        case DebriefingDecisionType::Close: return "close";
    }
    // Reached only by a number outside the enum; the caller then gets an empty id.
    Log::Error("Ivalid value for DebriefingDecisionType enum.");
    return {};
}

void LevelFailureHandler::Describe(Type<LevelFailureHandler>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable, IResourcePreloader>()
        .Field("_outOfMovesPopupScene", &LevelFailureHandler::_outOfMovesPopupScene)
        .Method("ExitOutOfMovesPopup", &LevelFailureHandler::ExitOutOfMovesPopup)
        .Method("OnDebriefingClosed", &LevelFailureHandler::OnDebriefingClosed);
}

void LevelFailureHandler::InjectDependencies(DependencyContainer& container) {
    _levelFailureSystem = container.Resolve<LevelFailureSystem>();
    _levelCompletionSystem = container.Resolve<LevelCompletionSystem>();
    _loadingSequenceMeta = container.Resolve<LoadingSequenceMeta>();
    _loadingSequenceM3 = container.Resolve<BaseLoadingSequenceM3>();
    _popupSystem = container.Resolve<PopupSystem>();
}

void LevelFailureHandler::Init() {
    // Cleared for each level, or a second level could not be left after the first one was.
    _isLeaving = false;
    _levelFailureSystem->LevelFailed += {this, &LevelFailureHandler::ReturnToRooms};
    // Registered with order 1 among the failing handlers.
    _levelCompletionSystem->AddLevelFailingEventHandler({this, &LevelFailureHandler::OnLevelFailing}, 1);
}

void LevelFailureHandler::Dispose() {
    _levelFailureSystem->LevelFailed -= {this, &LevelFailureHandler::ReturnToRooms};
    _levelCompletionSystem->RemoveLevelFailingEventHandler({this, &LevelFailureHandler::OnLevelFailing});
    _tryCount = 0;
}

ProcessPtr LevelFailureHandler::Preload() {
    // Loads the popup ahead of time, so that it is at hand when the moves run out.
    return ParallelAsyncProcess::Create({_popupSystem->PreloadPopup(_outOfMovesPopupScene)});
}

void LevelFailureHandler::ExitOutOfMovesPopup() {
    const Ref<Popup> popup = _popupSystem->GetPopup(_outOfMovesPopupScene);
    // Does nothing if the popup was not created or is already hidden, so a repeated call cannot
    // leave the level twice.
    if (popup && !popup->IsHidden()) {
        _popupSystem->Hide(popup, {});
        // Without this the ending routine would wait on the lock for good, as no purchase result
        // needs to follow.
        ReleaseFailingHandle();
        ReturnToRooms();
    }
}

void LevelFailureHandler::OnDebriefingClosed(DebriefingDecisionType decision) {
    if (decision == DebriefingDecisionType::Replay) {
        // A replay does not touch `_isLeaving`; `Init` clears it anyway.
        _loadingSequenceM3->LoadCurrentMatch3Level();
    } else {
        ReturnToRooms();
    }
}

void LevelFailureHandler::OnLevelFailing(const InvocationHandle& handle) {
    // The lock has to be taken inside the handler, since the completion system goes on once nobody
    // holds one.
    _levelFailingHandle = handle->Lock();
    // With no one to show the offer, no answer would come, so it counts as declined at once.
    if (OnOutOfMovesUI.HasHandlers()) {
        OnOutOfMovesUI.Raise(_outOfMovesPopupScene, {this, &LevelFailureHandler::OnPurchaseResult});
    } else {
        OnPurchaseResult(false);
    }
}

void LevelFailureHandler::OnPurchaseResult(bool isPurchased) {
    // Only purchases are counted. The handle is released either way, and whether the level is lost
    // depends on the rule's state, not on this flag.
    if (isPurchased) {
        ++_tryCount;
    }
    ReleaseFailingHandle();
}

void LevelFailureHandler::ReleaseFailingHandle() {
    // The field is emptied before unlocking, so the popup exit and a purchase result may both call
    // this and the lock is still undone only once.
    if (const InvocationHandle handle = std::exchange(_levelFailingHandle, nullptr)) {
        handle->Unlock();
    }
}

void LevelFailureHandler::ReturnToRooms() {
    // Leaving through the popup also loses the level, which would ask for the rooms a second time.
    if (!std::exchange(_isLeaving, true)) {
        _loadingSequenceMeta->LoadLocation();
    }
}

}

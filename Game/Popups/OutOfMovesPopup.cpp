/*
 * Offers a pack for a rewarded video and turns the outcome into one answer for the caller.
 * Initialize picks the pack and subscribes to its Given event and to PopupClosed. A watched video
 * gives the pack, upon which OnPackGiven records Continue and hides the popup. The answer goes out
 * only from OnPopupClosed, after the hide, and Unsubscribe undoes both subscriptions on closing,
 * on disposal and before a new Initialize.
 */
#include "Game/Popups/OutOfMovesPopup.h"

#include "Core/Popups/PopupSystem.h"
#include "Core/Presenters/PresenterHub.h"
#include "Game/Advertisement/AdsManager.h"
#include "Game/Advertisement/RewardedVideoButton.h"
#include "Game/LevelViews/LevelDifficultySpawner.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Game::Runtime::inline Popups {

KESTRANE_TYPE(OutOfMovesPopup);

void OutOfMovesPopup::Describe(Type<OutOfMovesPopup>& type) {
    type.Is<Popup, IResourcePreloader>()
        .Field("_productPack", &OutOfMovesPopup::_productPack)
        .Field("_rewardedVideoButton", &OutOfMovesPopup::_rewardedVideoButton)
        .Field("_placement", &OutOfMovesPopup::_placement)
        .Field("_levelDifficultySpawner", &OutOfMovesPopup::_levelDifficultySpawner)
        .Method("ShowRewardVideo", &OutOfMovesPopup::ShowRewardVideo);
}

void OutOfMovesPopup::InjectDependencies(DependencyContainer& container) {
    Popup::InjectDependencies(container);
    _adsManager = container.Resolve<AdsManager>();
    _productPackInstanceContainer = container.Resolve<ProductPackInstanceContainer>();
    _levelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

ProcessPtr OutOfMovesPopup::Preload() {
    return LevelDifficultySpawner::PreloadForCurrentLevel(_levelDifficultySpawner, _levelInfoProvider);
}

void OutOfMovesPopup::Dispose() {
    Unsubscribe();
    Popup::Dispose();
    LevelDifficultySpawner::DisposeIfAny(_levelDifficultySpawner);
}

std::shared_ptr<ProductPack> OutOfMovesPopup::GetProductPack() const {
    // Availability is asked anew on each call, so the result can change while the popup is open.
    return _adsManager->IsRewardedAvailable(_placement) ? _productPack : nullptr;
}

void OutOfMovesPopup::Initialize(const PopupArgsPtr& args) {
    Popup::Initialize(args);
    // Has to come before _productPackInstance is replaced: Unsubscribe works on that pointer, and
    // the handler would otherwise stay on the earlier instance.
    Unsubscribe();
    _args = Cast<Args>(args);
    _decision = PurchaseDecision::Close;
    _productPackInstance = nullptr;
    // With no video available the instance stays null. The popup still opens and reports its
    // closing, but has no pack to give.
    if (const std::shared_ptr<ProductPack> pack = GetProductPack()) {
        _productPackInstance = _productPackInstanceContainer->GetInstance(pack);
        _productPackInstance->Given += {this, &OutOfMovesPopup::OnPackGiven};
        if (const Ref<PresenterHub> hub = GetComponent<PresenterHub>()) {
            hub->Initialize(std::make_shared<RewardInstanceCollection>(_productPackInstance->Rewards()));
            hub->Initialize(pack);
        }
    }
    GetPopupSystem()->PopupClosed += {this, &OutOfMovesPopup::OnPopupClosed};
}

void OutOfMovesPopup::OnShown() {
    Popup::OnShown();
    _isAdsActive = _adsManager->IsRewardedAvailable(_placement);
    if (_isAdsActive) {
        _rewardedVideoButton->Show();
    }
}

void OutOfMovesPopup::ShowRewardVideo() {
    _adsManager->ShowRewarded(_placement, _productPack, {this, &OutOfMovesPopup::OnVideoCompleted});
}

void OutOfMovesPopup::OnVideoCompleted(bool isWatched) {
    _rewardedVideoButton->DisableButton();
    // When isWatched is false nothing is given: this method leaves the popup open and the decision
    // unchanged, with the video button disabled.
    if (isWatched && _productPackInstance) {
        _productPackInstance->GiveForFree();
    }
}

void OutOfMovesPopup::OnPackGiven(std::shared_ptr<ProductPackInstance> /*instance*/) {
    // Decided before the hide, which may end at once and report.
    _decision = PurchaseDecision::Continue;
    GetPopupSystem()->Hide(Ref<Popup>(this));
}

void OutOfMovesPopup::OnPopupClosed(Ref<Popup> popup) {
    // The event belongs to the popup system and reports other popups too, so their closing must
    // not answer for this one.
    if (popup != Ref<Popup>(this)) {
        return;
    }
    Unsubscribe();
    if (_args) {
        // A given pack has set Continue and yields result(true); a popup closed without it still
        // holds Close and yields result(false). Emptying the callback first keeps a second closing
        // from reporting again.
        if (const Action<bool> result = std::exchange(_args->outOfMovesResult, nullptr)) {
            result(_decision == PurchaseDecision::Continue);
        }
    }
}

void OutOfMovesPopup::Unsubscribe() {
    if (const Ref<PopupSystem> popupSystem = GetPopupSystem()) {
        popupSystem->PopupClosed -= {this, &OutOfMovesPopup::OnPopupClosed};
    }
    if (_productPackInstance) {
        _productPackInstance->Given -= {this, &OutOfMovesPopup::OnPackGiven};
    }
}

}

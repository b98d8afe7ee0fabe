#pragma once

#include "Core/Inventory/ProductPack.h"
#include "Core/Inventory/PurchaseDecision.h"
#include "Core/Popups/Popup.h"
#include "Core/ResourceLoading/IResourcePreloader.h"

namespace Kestrane::Game::Runtime::inline Advertisement {
class AdsManager;
class RewardedVideoButton;
class RewardedVideoPlacement;
}
namespace Kestrane::Game::Runtime::inline LevelViews {
class LevelDifficultySpawner;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
}

namespace Kestrane::Game::Runtime::inline Popups {

/// Asked when the moves have run out: it offers a pack of moves for a rewarded video, and reports once, when it has
/// closed, whether the pack was given and so the level goes on.
class OutOfMovesPopup final : public Popup, public IResourcePreloader {
public:
    class Args : public Popup::Args {
    public:
        Action<bool> outOfMovesResult;
    };

    static void Describe(Type<OutOfMovesPopup>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;
    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override;

    /// The video offer's button.
    void ShowRewardVideo();

    PurchaseDecision Decision() const { return _decision; }
    /// The pack while its video can be shown, else null.
    std::shared_ptr<ProductPack> GetProductPack() const;
    /// Whether the video was offered as the popup finished appearing.
    bool IsAdsActive() const { return _isAdsActive; }

protected:
    void Initialize(const PopupArgsPtr& args) override;
    void OnShown() override;

private:
    void OnVideoCompleted(bool isWatched);
    void OnPackGiven(std::shared_ptr<ProductPackInstance> instance);
    void OnPopupClosed(Ref<Popup> popup);
    void Unsubscribe();

    std::shared_ptr<ProductPack> _productPack;
    Ref<RewardedVideoButton> _rewardedVideoButton;
    std::shared_ptr<RewardedVideoPlacement> _placement;
    Ref<LevelDifficultySpawner> _levelDifficultySpawner;

    Ref<AdsManager> _adsManager;
    Ref<ProductPackInstanceContainer> _productPackInstanceContainer;
    Ref<ICurrentLevelInfoProvider> _levelInfoProvider;

    PurchaseDecision _decision = PurchaseDecision::Close;
    std::shared_ptr<ProductPack::Instance> _productPackInstance;
    bool _isAdsActive = false;
    std::shared_ptr<Args> _args;
};

}

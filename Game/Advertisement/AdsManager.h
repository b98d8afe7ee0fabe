#pragma once

#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizable.h"
#include "Engine/Collections/OrderedMap.h"
#include "Engine/Time/DateTime.h"
#include "Game/Advertisement/InterstitialPlacement.h"
#include "Game/Advertisement/Placement.h"
#include "Game/Advertisement/RewardedVideoPlacement.h"

#include <deque>

namespace Kestrane::Core::Runtime::inline AB {
class CohortsManager;
}
namespace Kestrane::Core::Runtime::inline GameControls {
class GameControl;
class GameControlsSystem;
}
namespace Kestrane::Core::Runtime::inline GameStates {
class GameStatesSystem;
}
namespace Kestrane::Core::Runtime::inline Inventory {
class ProductPack;
}
namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}
namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Game::Runtime::inline Advertisement {
class AdsCohortData;
class InterstitialProgressManager;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompleteChecker;
}

namespace Kestrane::Game::Runtime::inline Advertisement {

/// Decides whether an ad may be shown, shows one at a time and reports each. It never gives a reward itself.
/// Asking about a placement that it does not list throws `KeyNotFoundError`.
class AdsManager final : public BaseBehaviour,
                         public virtual IInjectable,
                         public virtual IInitable,
                         public ISynchronizable {
public:
    enum class AdvertisementType { Interstitial, RewardedVideo };
    enum class AdvertisementResultType { Finished, Closed };

    static void Describe(Type<AdsManager>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Sync(State& state) override;

    // When nothing can be shown, or an ad is running, these call back at once.
    void ShowInterstitial(const std::shared_ptr<InterstitialPlacement>& placement, const Action<>& onComplete = {});
    /// The callback hears whether the reward was earned. The pack is only reported, and may be null.
    void ShowRewarded(const std::shared_ptr<RewardedVideoPlacement>& placement,
                      const std::shared_ptr<ProductPack>& reward, const Action<bool>& onVideoComplete);

    bool IsInterstitialAvailable(const std::shared_ptr<InterstitialPlacement>& placement) const;
    bool IsRewardedAvailable(const std::shared_ptr<RewardedVideoPlacement>& placement) const;
    std::shared_ptr<AdsCohortData> GetCurrentCohortData() const;

    bool SessionAdCanBeShowed() const;
    bool LevelForSessionAdLaunchCompleted() const;
    bool LevelForMissionCompleteAdLaunchCompleted() const;
    bool LevelForMissionCompleteRewardAdLaunchCompleted() const;

    void AddToLoadingQueue(const std::shared_ptr<Placement::Controller>& controller);
    /// Loads the queued controllers one after another, for ever. Whoever connects a network starts it.
    Routine AdsLoadingQueue();

    void OnAdvertisementStarted(AdvertisementType adType, const std::string& placement);
    void OnAdvertisementWatched(AdvertisementType adType, const std::string& placement, int watchingTime,
                                AdvertisementResultType result, const std::shared_ptr<ProductPack>& productPack);

private:
    Routine RunInterstitial(std::shared_ptr<InterstitialPlacement> placement, Action<> onComplete);
    Routine RunRewarded(std::shared_ptr<RewardedVideoPlacement> placement, std::shared_ptr<ProductPack> reward,
                        Action<bool> onVideoComplete);
    bool IsOffered(const std::shared_ptr<Placement>& placement) const;
    std::string CurrentPlace() const;
    std::string CohortName() const;

    std::string _sdkKey;
    std::vector<std::shared_ptr<Placement>> _placements;
    std::vector<std::shared_ptr<AdsCohortData>> _cohortData;
    std::shared_ptr<AdsCohortData> _defaultCohortData;
    Ref<InterstitialProgressManager> _interstitialProgressionManager;
    std::shared_ptr<GameControl> _sessionAdGameControl;

    std::string _startAdEventName = "ce_ad_watch_start";
    std::string _completeAdEventName = "ce_ad_watch";
    std::string _placeParamName = "place";
    std::string _adTypeParamName = "ad_type";
    std::string _rewardParamName = "reward";
    std::string _placementParamName = "placement";
    std::string _resultParamName = "result";
    std::string _lengthParamName = "length";
    std::string _abTestGroupIdParamName = "ab_test_group_id";
    std::string _uniqueAdIdParamName = "unique_ad_id";

    Ref<LevelCompleteChecker> _levelCompleteChecker;
    Ref<GameControlsSystem> _gameControlsSystem;
    Ref<GameStatesSystem> _gameStatesSystem;
    Ref<SaveGroup> _saveGroup;
    Ref<CohortsManager> _cohortsManager;
    std::shared_ptr<Instantiator> _instantiator;

    OrderedMap<std::shared_ptr<Placement>, std::shared_ptr<Placement::Controller>> _placementControllers;
    std::deque<std::shared_ptr<Placement::Controller>> _loadingQueue;
    RoutineHandle _currentProcess;
    /// By placement name, the local time until which a rewarded video is not offered again.
    OrderedMap<std::string, DateTime> _timeouts;
    std::string _uniqueAdId;
};

}

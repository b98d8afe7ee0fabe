/*
 * Decides whether an ad may be shown, shows one at a time and reports its start and end to
 * analytics. `Init` makes a controller for each placement, and the controllers enter a queue that
 * `AdsLoadingQueue` loads one after another. A show request checks the cohort's settings, the
 * loaded state and, for rewarded ads, a timeout, then starts a routine held in `_currentProcess`.
 * While that is set, further requests are turned away through their callbacks. Dependencies must
 * be injected before `Init`, which already uses the save group and the instantiator.
 */
#include "Game/Advertisement/AdsManager.h"

#include "Core/AB/CohortsManager.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/GameStates/GameStatesSystem.h"
#include "Core/Inventory/ProductPack.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/Synchronizers.h"
#include "Core/Time/TimeSystem.h"
#include "Engine/Device/AnalyticsService.h"
#include "Engine/Strings/Guid.h"
#include "Engine/Types/EnumNames.h"
#include "Game/Advertisement/AdsCohortData.h"
#include "Game/Advertisement/InterstitialProgressManager.h"
#include "Match3/LevelCompletion/LevelCompleteChecker.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

KESTRANE_TYPE(AdsManager);

void AdsManager::Describe(Type<AdsManager>& type) {
    // The timeouts and the controllers are not among these fields: the first go through `Sync`,
    // the second are made anew by `Init`.
    type.Is<BaseBehaviour, IInjectable, IInitable, ISynchronizable>()
        .Field("_sdkKey", &AdsManager::_sdkKey)
        .Field("_placements", &AdsManager::_placements)
        .Field("_cohortData", &AdsManager::_cohortData)
        .Field("_defaultCohortData", &AdsManager::_defaultCohortData)
        .Field("_interstitialProgressionManager", &AdsManager::_interstitialProgressionManager)
        .Field("_sessionAdGameControl", &AdsManager::_sessionAdGameControl)
        .Field("_startAdEventName", &AdsManager::_startAdEventName)
        .Field("_completeAdEventName", &AdsManager::_completeAdEventName)
        .Field("_placeParamName", &AdsManager::_placeParamName)
        .Field("_adTypeParamName", &AdsManager::_adTypeParamName)
        .Field("_rewardParamName", &AdsManager::_rewardParamName)
        .Field("_placementParamName", &AdsManager::_placementParamName)
        .Field("_resultParamName", &AdsManager::_resultParamName)
        .Field("_lengthParamName", &AdsManager::_lengthParamName)
        .Field("_abTestGroupIdParamName", &AdsManager::_abTestGroupIdParamName)
        .Field("_uniqueAdIdParamName", &AdsManager::_uniqueAdIdParamName);
}

void AdsManager::InjectDependencies(DependencyContainer& container) {
    _levelCompleteChecker = container.Resolve<LevelCompleteChecker>();
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
    _gameStatesSystem = container.Resolve<GameStatesSystem>();
    _saveGroup = container.Resolve<SaveGroup>();
    _cohortsManager = container.Resolve<CohortsManager>();
    _instantiator = container.Resolve<Instantiator>();
}

void AdsManager::Init() {
    _saveGroup->RegisterSynchronizable("AdsManager", this);
    for (const std::shared_ptr<Placement>& placement : _placements) {
        // Each controller queues itself for loading while it is made, before it is stored here.
        std::shared_ptr<Placement::Controller> controller = Required(placement).CreateController(*_instantiator);
        _placementControllers.Add(placement, std::move(controller));
    }
}

void AdsManager::Sync(State& state) {
    // Maps a placement's name to the moment until which it is blocked. Being synchronized with the
    // save group, a timeout isn't tied to the life of this object.
    state.SyncObjectDictionary("timeouts", _timeouts, DateTimeSynchronizer());
}

void AdsManager::ShowInterstitial(const std::shared_ptr<InterstitialPlacement>& placement, const Action<>& onComplete) {
    // A refused ad still calls `onComplete`, at once, so the caller can carry on the same way
    // whether or not an ad was shown.
    if (IsInterstitialAvailable(placement) && !_currentProcess) {
        _currentProcess = StartRoutine(RunInterstitial(placement, onComplete));
    } else {
        onComplete();
    }
}

void AdsManager::ShowRewarded(const std::shared_ptr<RewardedVideoPlacement>& placement,
                              const std::shared_ptr<ProductPack>& reward, const Action<bool>& onVideoComplete) {
    // A refusal reports false, just as a video closed without its reward does. The caller can't
    // tell the two apart.
    if (IsRewardedAvailable(placement) && !_currentProcess) {
        _currentProcess = StartRoutine(RunRewarded(placement, reward, onVideoComplete));
    } else {
        onVideoComplete(false);
    }
}

bool AdsManager::IsInterstitialAvailable(const std::shared_ptr<InterstitialPlacement>& placement) const {
    // Expects a placement from `_placements`, since `Init` makes controllers for those alone.
    const std::shared_ptr<Placement::Controller>& controller = _placementControllers.At(placement);
    return IsOffered(placement) && controller->IsLoaded();
}

bool AdsManager::IsRewardedAvailable(const std::shared_ptr<RewardedVideoPlacement>& placement) const {
    const std::shared_ptr<Placement::Controller>& controller = _placementControllers.At(placement);
    if (!IsOffered(placement)) {
        return false;
    }
    // The moment at which a timeout ends already counts as after it.
    const DateTime* blockedUntil = _timeouts.Find(placement->PlacementName());
    // Blocked until 12:05:00, the placement is refused at 12:04:59 and offered at 12:05:00. A
    // placement with no stored timeout is not blocked.
    return controller->IsLoaded() && !(blockedUntil && TimeSystem::Now() < *blockedUntil);
}

// Looked up afresh on each call, so a change of cohort takes effect with the next question.
// Cohorts are compared by value, and the first match wins. Entries without data or cohort are
// skipped, and a player without a match gets the default.
std::shared_ptr<AdsCohortData> AdsManager::GetCurrentCohortData() const {
    const std::shared_ptr<UserCohort>& cohort = _cohortsManager->GetUserCohort();
    for (const std::shared_ptr<AdsCohortData>& data : _cohortData) {
        if (data && data->GetUserCohort() && cohort && *data->GetUserCohort() == *cohort) {
            return data;
        }
    }
    return _defaultCohortData;
}

bool AdsManager::SessionAdCanBeShowed() const {
    // Lets other parts of the game hold back the session ad by locking this control.
    return _gameControlsSystem->IsControlInState(_sessionAdGameControl, GameControl::State::Unlocked);
}

bool AdsManager::LevelForSessionAdLaunchCompleted() const {
    // This and the two checks below ask the current cohort's data, so the same player's progress
    // can open an ad in one cohort and not in another.
    return Required(GetCurrentCohortData()).CheckLevelForSessionAdLaunchCompleted(*_levelCompleteChecker);
}

bool AdsManager::LevelForMissionCompleteAdLaunchCompleted() const {
    return Required(GetCurrentCohortData()).LevelForMissionCompleteAdLaunchCompleted(*_levelCompleteChecker);
}

bool AdsManager::LevelForMissionCompleteRewardAdLaunchCompleted() const {
    return Required(GetCurrentCohortData()).LevelForMissionCompleteRewardAdLaunchCompleted(*_levelCompleteChecker);
}

void AdsManager::AddToLoadingQueue(const std::shared_ptr<Placement::Controller>& controller) {
    // Keeps a waiting controller from being queued twice. One that is being loaded has already
    // left the queue, so it can be added again; the loop then skips it if it is loaded by its
    // turn.
    if (std::ranges::find(_loadingQueue, controller) == _loadingQueue.end()) {
        _loadingQueue.push_back(controller);
    }
}

Routine AdsManager::AdsLoadingQueue() {
    while (true) {
        while (!_loadingQueue.empty()) {
            // A copy, which keeps the controller alive through the wait below. It is taken off the
            // queue before that wait, during which others may be added.
            const std::shared_ptr<Placement::Controller> controller = _loadingQueue.front();
            _loadingQueue.pop_front();
            if (!controller->IsLoaded()) {
                // Waiting here keeps loads from running side by side. Whatever the outcome, the
                // loop moves on and doesn't queue the controller again itself.
                co_await controller->Load();
            }
        }
        // Gives the frame back while there is nothing to load. Without it the outer loop would
        // spin forever.
        co_await NextFrame();
    }
}

void AdsManager::OnAdvertisementStarted(AdvertisementType adType, const std::string& placement) {
    // `OnAdvertisementWatched` sends the same id, which joins the two events of one show. So this
    // has to run first, once per show.
    _uniqueAdId = Guid::New();
    AnalyticsParameters parameters;
    parameters.Add(_placeParamName, CurrentPlace());
    parameters.Add(_adTypeParamName, EnumName(adType));
    parameters.Add(_placementParamName, placement);
    parameters.Add(_abTestGroupIdParamName, CohortName());
    parameters.Add(_uniqueAdIdParamName, _uniqueAdId);
    Services::Get<IAnalyticsService>().CustomEvent(_startAdEventName, parameters);
}

void AdsManager::OnAdvertisementWatched(AdvertisementType adType, const std::string& placement, int watchingTime,
                                        AdvertisementResultType result,
                                        const std::shared_ptr<ProductPack>& productPack) {
    AnalyticsParameters parameters;
    parameters.Add(_placeParamName, CurrentPlace());
    parameters.Add(_adTypeParamName, EnumName(adType));
    // Interstitials pass no pack. They send an empty name, so the event has the same parameters
    // for both kinds of ad.
    parameters.Add(_rewardParamName, productPack ? productPack->Name() : std::string());
    parameters.Add(_placementParamName, placement);
    parameters.Add(_resultParamName, EnumName(result));
    parameters.Add(_lengthParamName, watchingTime);
    parameters.Add(_abTestGroupIdParamName, CohortName());
    parameters.Add(_uniqueAdIdParamName, _uniqueAdId);
    Services::Get<IAnalyticsService>().CustomEvent(_completeAdEventName, parameters);
}

namespace {

/// Whole seconds, so that a show of more than a minute is not reported as a few seconds.
int WatchedSeconds(DateTime start) {
    // The fraction is cut off: a show of 75.9 seconds is reported as 75.
    return static_cast<int>((TimeSystem::Now() - start).TotalSeconds());
}

}

// The parameters are taken by value since the routine outlives the call that started it, and
// references to the caller's objects could dangle after the first wait.
Routine AdsManager::RunInterstitial(std::shared_ptr<InterstitialPlacement> placement, Action<> onComplete) {
    const auto controller =
        Cast<InterstitialPlacement::InterstitialPlacementController>(_placementControllers.At(placement));
    // Runs before the start is reported and the clock is read, so the time it takes isn't counted
    // as watching.
    co_await _interstitialProgressionManager->Show();
    OnAdvertisementStarted(AdvertisementType::Interstitial, placement->PlacementName());
    const DateTime start = TimeSystem::Now();
    co_await Required(controller).Show();
    // Measured before the progress advances, for the same reason: only the controller's show
    // counts.
    const int watchingTime = WatchedSeconds(start);
    co_await _interstitialProgressionManager->AdvanceProgress();
    // An interstitial has no reward to miss, so once its show returns the result is always
    // `Finished`.
    OnAdvertisementWatched(AdvertisementType::Interstitial, placement->PlacementName(), watchingTime,
                           AdvertisementResultType::Finished, nullptr);
    onComplete();
    // Cleared last, so a show asked for from within `onComplete` still finds this one running and
    // is turned away.
    _currentProcess = {};
}

Routine AdsManager::RunRewarded(std::shared_ptr<RewardedVideoPlacement> placement, std::shared_ptr<ProductPack> reward,
                                Action<bool> onVideoComplete) {
    const auto controller =
        Cast<RewardedVideoPlacement::RewardedVideoPlacementController>(_placementControllers.At(placement));
    // Shared, since the controller may call back after this routine has been stopped.
    const auto isRewardEarned = std::make_shared<bool>(false);
    // The event goes out before the clock is read and the video starts, so the id is in place for
    // the report at the end.
    OnAdvertisementStarted(AdvertisementType::RewardedVideo, placement->PlacementName());
    const DateTime start = TimeSystem::Now();
    // Named, since a lambda written inside the await loses its captures under GCC 12.
    const Action<> rewardReceived([isRewardEarned] { *isRewardEarned = true; });
    co_await Required(controller).Show(rewardReceived);
    // The flag decides the result: `Finished` if the controller called back with the reward during
    // the show, `Closed` otherwise. The pack is named in both cases.
    OnAdvertisementWatched(AdvertisementType::RewardedVideo, placement->PlacementName(), WatchedSeconds(start),
                           *isRewardEarned ? AdvertisementResultType::Finished : AdvertisementResultType::Closed,
                           reward);
    // The timeout starts when the video ends, with or without the reward: a show that ends at
    // 12:00 with a timeout of five minutes blocks the placement until 12:05. It is stored before
    // the callback, so code that asks there already sees the placement as blocked.
    _timeouts.Set(placement->PlacementName(),
                  TimeSystem::Now() + Required(GetCurrentCohortData()).GetPlacementData(placement).TimeoutDuration());
    onVideoComplete(*isRewardEarned);
    _currentProcess = {};
}

bool AdsManager::IsOffered(const std::shared_ptr<Placement>& placement) const {
    // A placement that the cohort doesn't list yields a default entry, which is not available.
    return Required(GetCurrentCohortData()).GetPlacementData(placement).IsAvailable();
}

std::string AdsManager::CurrentPlace() const {
    const std::optional<GameStatesSystem::States> state = _gameStatesSystem->CurrentState();
    // With no current state the place is sent as an empty string. It is read anew for each event,
    // so the start and the end of one ad may name different places.
    return state ? EnumName(*state) : std::string();
}

std::string AdsManager::CohortName() const {
    // Reports the player's own cohort, even when its settings come from `_defaultCohortData`.
    return Required(_cohortsManager->GetUserCohort()).Name();
}

}

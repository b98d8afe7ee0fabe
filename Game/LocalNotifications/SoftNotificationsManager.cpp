/*
 * Decides whether the player may be asked to allow notifications, and asks through a popup.
 * IsSoftAuthorizePossible checks the notification state, the level reached, the time since the
 * last request and the number of requests; RequestAuthorization repeats that check, updates the
 * date and the count, then awaits the system's request. Init registers the object with the save
 * group, and Sync passes the date and the count through the saved state.
 */
#include "Game/LocalNotifications/SoftNotificationsManager.h"

#include "Core/LocalNotifications/ILocalNotificationsSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Core/Synchronization/SynchronizationExtensions.h"
#include "Core/Time/TimeSystem.h"
#include "Match3/LevelCompletion/LevelCompleteChecker.h"

namespace Kestrane::Game::Runtime::inline LocalNotifications {

KESTRANE_TYPE(SoftNotificationTrigger);

void SoftNotificationTrigger::Describe(Type<SoftNotificationTrigger>& type) {
    type.Is<BaseScriptableObject>().Field("_softNotificationsPopup", &SoftNotificationTrigger::_softNotificationsPopup);
}

KESTRANE_TYPE(SoftNotificationsManager);

void SoftNotificationsManager::Describe(Type<SoftNotificationsManager>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, ISynchronizable>()
        .Field("_requestInterval", &SoftNotificationsManager::_requestInterval)
        .Field("_maxRequestsCount", &SoftNotificationsManager::_maxRequestsCount)
        .Field("_requestsDisplayStartAbLevelRefGroup", &SoftNotificationsManager::_requestsDisplayStartAbLevelRefGroup);
}

void SoftNotificationsManager::InjectDependencies(DependencyContainer& container) {
    _saveGroup = container.Resolve<SaveGroup>();
    _localNotificationsSystem = container.Resolve<ILocalNotificationsSystem>();
    _levelCompleteChecker = container.Resolve<LevelCompleteChecker>();
}

void SoftNotificationsManager::Init() {
    _saveGroup->RegisterSynchronizable("SoftNotificationsManager", this);
}

// The keys identify the stored values, so renaming one would cut it off from what was saved under
// the old name.
void SoftNotificationsManager::Sync(State& state) {
    SynchronizationExtensions::SyncDateTime(state, "PreviousRequestDate", _previousRequestDate);
    state.SyncInt("RequestsCount", _requestsCount);
}

bool SoftNotificationsManager::IsSoftAuthorizePossible() const {
    // Without a configured level group the level never counts as reached, so no request is made.
    const bool isLevelReached = _requestsDisplayStartAbLevelRefGroup &&
                                _requestsDisplayStartAbLevelRefGroup->IsCompleted(*_levelCompleteChecker);
    if (_localNotificationsSystem->LocalNotificationState() != LocalNotificationsState::Disabled || !isLevelReached) {
        return false;
    }
    // Both limits are strict. With a maximum of 3, counts 0, 1 and 2 pass and 3 refuses; a request
    // exactly one interval after the last is still too early.
    return TimeSystem::UtcNow() - _previousRequestDate > static_cast<TimeSpan>(_requestInterval) &&
           _requestsCount < _maxRequestsCount;
}

// The trigger is taken by value so that the coroutine holds its own share of it while suspended.
Routine SoftNotificationsManager::RequestAuthorization(std::shared_ptr<SoftNotificationTrigger> trigger) {
    if (!IsSoftAuthorizePossible()) {
        co_return;
    }
    // Counted before anything is shown, so that leaving the game during the popup still counts as asked.
    _previousRequestDate = TimeSystem::UtcNow();
    ++_requestsCount;
    co_await _localNotificationsSystem->RequestAuthorization({}, Required(trigger).SoftNotificationsPopup());
}

}

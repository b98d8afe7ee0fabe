/*
 * Declares the asset that holds the popup's scene reference and the component that rations the
 * requests to show it. The component combines three kinds of state: limits set through serialized
 * fields, services resolved by injection, and the history of past requests, which Sync exchanges
 * with the save. Injection has to come before Init and before any request, as both use the
 * resolved services.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Serialized/SerializedTimeSpan.h"
#include "Core/Synchronization/ISynchronizable.h"
#include "Engine/Time/DateTime.h"
#include "Match3/Levels/AbLevelRefGroup.h"

namespace Kestrane::Core::Runtime::inline LocalNotifications {
class ILocalNotificationsSystem;
}
namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}
namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneReference;
}
namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompleteChecker;
}

namespace Kestrane::Game::Runtime::inline LocalNotifications {

/// Names the popup that asks the player to allow notifications.
class SoftNotificationTrigger final : public BaseScriptableObject {
public:
    static void Describe(Type<SoftNotificationTrigger>& type);

    const std::shared_ptr<SceneReference>& SoftNotificationsPopup() const { return _softNotificationsPopup; }

private:
    std::shared_ptr<SceneReference> _softNotificationsPopup;
};

/// Limits when, and how often, the player is asked to switch notifications on.
class SoftNotificationsManager final : public BaseBehaviour,
                                       public virtual IInjectable,
                                       public virtual IInitable,
                                       public ISynchronizable {
public:
    static void Describe(Type<SoftNotificationsManager>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Sync(State& state) override;

    // Changes nothing, so callers may test it freely; RequestAuthorization tests it again itself.
    bool IsSoftAuthorizePossible() const;
    /// Asks once, if that is possible now.
    Routine RequestAuthorization(std::shared_ptr<SoftNotificationTrigger> trigger);

private:
    SerializedTimeSpan _requestInterval;
    // The total over the whole saved history, not per run. The default of 0 refuses every request.
    int _maxRequestsCount = 0;
    // The levels to complete before the first request; null blocks requests altogether.
    std::shared_ptr<AbLevelRefGroup> _requestsDisplayStartAbLevelRefGroup;

    Ref<SaveGroup> _saveGroup;
    Ref<ILocalNotificationsSystem> _localNotificationsSystem;
    Ref<LevelCompleteChecker> _levelCompleteChecker;

    // Moved together with _requestsCount, and only by a request that passes the check or by Sync.
    DateTime _previousRequestDate;
    int _requestsCount = 0;
};

}

/*
 * Declares two independent trackers that put session starts and session ends into analytics. They
 * share no state of their own, but both draw on the session manager, the level provider and the
 * item container, and their default names for level, session count and session id agree, so the
 * two events of one session can be matched. Injection comes first, then Init, which subscribes,
 * and Dispose ends the subscription.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Core::Runtime::inline Inventory {
class CountedItem;
class CountedItemInstance;
class CountedItemInstanceContainer;
}
namespace Kestrane::Game::Runtime::inline LocalSession {
class LocalSessionManager;
}

namespace Kestrane::Game::Runtime::inline Tracking {

/// Reports each play session as it starts, with the counts of the items it tracks.
class SessionStartTrackingEvent final : public BaseBehaviour,
                                        public virtual IInjectable,
                                        public virtual IInitable,
                                        public virtual IDisposable {
public:
    static void Describe(Type<SessionStartTrackingEvent>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    // Public and dependent on nothing but the described and injected members, so a direct call
    // sends the event as well, without a session starting.
    void TrackEvent();
    void OnSessionStart() { TrackEvent(); }

private:
    std::string _eventName = "ce_session_start";
    std::string _levelParamName = "level";
    std::string _sessionAmountParamName = "sessions";
    // SessionEndTrackingEvent has the same default; changing one alone would put the id under two
    // names.
    std::string _sessionIdParamName = "session_unique_id";
    // Empty unless filled from outside, and then the event carries no item counts.
    std::vector<std::shared_ptr<CountedItem>> _itemsAmountToTrack;

    Ref<LocalSessionManager> _localSessionManager;
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
};

/// Reports each play session as it ends, with its length and the counts of the items it tracks.
class SessionEndTrackingEvent final : public BaseBehaviour,
                                      public virtual IInjectable,
                                      public virtual IInitable,
                                      public virtual IDisposable {
public:
    static void Describe(Type<SessionEndTrackingEvent>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    void TrackEvent();
    void OnSessionEnds() { TrackEvent(); }

private:
    std::string _eventName = "ce_session_ends";
    std::string _levelParamName = "level";
    std::string _sessionAmountParamName = "sessions";
    std::string _sessionIdParamName = "session_unique_id";
    std::string _sessionDurationAmountParamName = "duration";
    std::vector<std::shared_ptr<CountedItem>> _itemsAmountToTrack;

    Ref<LocalSessionManager> _localSessionManager;
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
    // Filled in Init from _itemsAmountToTrack. TrackEvent reads this list alone, so an item added
    // to the other one later is not reported.
    std::vector<std::shared_ptr<CountedItemInstance>> _trackedInstances;
};

}

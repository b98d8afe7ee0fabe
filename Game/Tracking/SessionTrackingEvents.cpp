/*
 * Sends one analytics event when a play session starts and another when it ends. Each component
 * subscribes to the session manager in Init and unsubscribes in Dispose; in between, the manager's
 * event calls a handler that goes straight to TrackEvent, which reads the level, session and item
 * counts at that moment and hands them to the analytics service. The start event looks up its item
 * instances on sending, while the end event collects them in Init and keeps them.
 */
#include "Game/Tracking/SessionTrackingEvents.h"

#include "Core/Inventory/CountedItem.h"
#include "Engine/Device/AnalyticsService.h"
#include "Game/LocalSession/LocalSessionManager.h"
#include "Match3/Levels/Level.h"

namespace Kestrane::Game::Runtime::inline Tracking {

KESTRANE_TYPE(SessionStartTrackingEvent);

void SessionStartTrackingEvent::Describe(Type<SessionStartTrackingEvent>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_eventName", &SessionStartTrackingEvent::_eventName)
        .Field("_levelParamName", &SessionStartTrackingEvent::_levelParamName)
        .Field("_sessionAmountParamName", &SessionStartTrackingEvent::_sessionAmountParamName)
        .Field("_sessionIdParamName", &SessionStartTrackingEvent::_sessionIdParamName)
        .Field("_itemsAmountToTrack", &SessionStartTrackingEvent::_itemsAmountToTrack);
}

void SessionStartTrackingEvent::InjectDependencies(DependencyContainer& container) {
    _localSessionManager = container.Resolve<LocalSessionManager>();
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
}

void SessionStartTrackingEvent::Init() {
    _localSessionManager->SessionStart += {this, &SessionStartTrackingEvent::OnSessionStart};
}

void SessionStartTrackingEvent::Dispose() {
    // An empty reference leaves nothing to unsubscribe from, as when injection never ran. The
    // object and method must be the pair given to += in Init, or the handler would stay behind.
    if (_localSessionManager) {
        _localSessionManager->SessionStart -= {this, &SessionStartTrackingEvent::OnSessionStart};
    }
}

void SessionStartTrackingEvent::TrackEvent() {
    AnalyticsParameters parameters;
    parameters.Add(_levelParamName, _currentLevelInfoProvider->CurrentLevel().Name());
    parameters.Add(_sessionAmountParamName, _localSessionManager->SessionAmount());
    parameters.Add(_sessionIdParamName, _localSessionManager->GUID());
    // The item's id becomes the parameter's name: 120 of an item with the id "coins" goes out as
    // coins = 120. These ids share one set of names with the level and session parameters, so they
    // need to differ from those. An empty list adds nothing and the event is still sent.
    for (const std::shared_ptr<CountedItem>& item : _itemsAmountToTrack) {
        parameters.Add(Required(item).Id(), _countedItemInstanceContainer->GetInstance(item)->Count());
    }
    Services::Get<IAnalyticsService>().CustomEvent(_eventName, parameters);
}

KESTRANE_TYPE(SessionEndTrackingEvent);

void SessionEndTrackingEvent::Describe(Type<SessionEndTrackingEvent>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_eventName", &SessionEndTrackingEvent::_eventName)
        .Field("_levelParamName", &SessionEndTrackingEvent::_levelParamName)
        .Field("_sessionAmountParamName", &SessionEndTrackingEvent::_sessionAmountParamName)
        .Field("_sessionIdParamName", &SessionEndTrackingEvent::_sessionIdParamName)
        .Field("_sessionDurationAmountParamName", &SessionEndTrackingEvent::_sessionDurationAmountParamName)
        .Field("_itemsAmountToTrack", &SessionEndTrackingEvent::_itemsAmountToTrack);
}

void SessionEndTrackingEvent::InjectDependencies(DependencyContainer& container) {
    _localSessionManager = container.Resolve<LocalSessionManager>();
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
}

void SessionEndTrackingEvent::Init() {
    // Collected before subscribing, so the list is complete when the first SessionEnds arrives.
    for (const std::shared_ptr<CountedItem>& item : _itemsAmountToTrack) {
        _trackedInstances.push_back(_countedItemInstanceContainer->GetInstance(item));
    }
    _localSessionManager->SessionEnds += {this, &SessionEndTrackingEvent::OnSessionEnds};
}

void SessionEndTrackingEvent::Dispose() {
    if (_localSessionManager) {
        _localSessionManager->SessionEnds -= {this, &SessionEndTrackingEvent::OnSessionEnds};
    }
}

void SessionEndTrackingEvent::TrackEvent() {
    AnalyticsParameters parameters;
    parameters.Add(_levelParamName, _currentLevelInfoProvider->CurrentLevel().Name());
    parameters.Add(_sessionAmountParamName, _localSessionManager->SessionAmount());
    parameters.Add(_sessionIdParamName, _localSessionManager->GUID());
    // Count is called on sending, so the event carries the amounts at the session's end and not
    // those at Init. Item leads back from the instance to the id that names the parameter.
    for (const std::shared_ptr<CountedItemInstance>& instance : _trackedInstances) {
        parameters.Add(Required(instance).Item()->Id(), instance->Count());
    }
    // Read while SessionEnds is being raised, so the manager must still hold the ending session's
    // duration, number and id at that point. The value goes out in the manager's own unit, without
    // conversion.
    parameters.Add(_sessionDurationAmountParamName, _localSessionManager->SessionDuration());
    Services::Get<IAnalyticsService>().CustomEvent(_eventName, parameters);
}

}

/*
 * Follows one popup from enabling to disabling and sends an analytics event as it closes. OnEnable
 * notes the soft currency count and listens for changes, and OnDisable raises the closing count,
 * calls TrackEvent and then detaches. The closing count outlives a single showing, which is how
 * reports in a row are numbered. Injection must come first, then Init, which fetches the currency
 * instance that OnEnable requires.
 */
#include "Game/Tracking/OutOfMovesResultTrackingEvent.h"

#include "Core/Inventory/CountedItem.h"
#include "Engine/Device/AnalyticsService.h"
#include "Game/LocalSession/LocalSessionManager.h"
#include "Game/LocalSession/Match3SessionIdProvider.h"
#include "Game/Popups/OutOfMovesPopup.h"
#include "Match3/Levels/Level.h"
#include "Match3/Requirements/Requirement.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline Tracking {

KESTRANE_TYPE(OutOfMovesResultTrackingEvent);

void OutOfMovesResultTrackingEvent::Describe(Type<OutOfMovesResultTrackingEvent>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>()
        .Field("_eventName", &OutOfMovesResultTrackingEvent::_eventName)
        .Field("_decisionParamName", &OutOfMovesResultTrackingEvent::_decisionParamName)
        .Field("_levelNameParamName", &OutOfMovesResultTrackingEvent::_levelNameParamName)
        .Field("_match3LevelUniqueIdParamName", &OutOfMovesResultTrackingEvent::_match3LevelUniqueIdParamName)
        .Field("_sessionIdParamName", &OutOfMovesResultTrackingEvent::_sessionIdParamName)
        .Field("_goalParamNameFormat", &OutOfMovesResultTrackingEvent::_goalParamNameFormat)
        .Field("_messageNumberParamName", &OutOfMovesResultTrackingEvent::_messageNumberParamName)
        .Field("_softCurrencyParamName", &OutOfMovesResultTrackingEvent::_softCurrencyParamName);
}

void OutOfMovesResultTrackingEvent::InjectDependencies(DependencyContainer& container) {
    _goalsSystem = container.Resolve<IGoalsSystem>();
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
    _popup = container.Resolve<Popup>();
    _match3SessionIdProvider = container.Resolve<Match3SessionIdProvider>();
    _localSessionManager = container.Resolve<LocalSessionManager>();
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
    _softCurrency = container.Resolve<CountedItem>("SoftCurrency");
}

void OutOfMovesResultTrackingEvent::Init() {
    // Fetched once and reused, so attaching and detaching act on the same instance.
    _softCurrencyInstance = _countedItemInstanceContainer->GetInstance(_softCurrency);
}

void OutOfMovesResultTrackingEvent::OnEnable() {
    // This starting value is what gets reported if the currency does not change while the popup is
    // open.
    _softCurrencyCount = Required(_softCurrencyInstance).Count();
    _softCurrencyInstance->CountChanged += {this, &OutOfMovesResultTrackingEvent::OnSoftCountChanged};
}

void OutOfMovesResultTrackingEvent::OnDisable() {
    // Raised before the report and cleared after it, so the closing that ends a run is still
    // numbered within it. Two closings with other decisions and then Close report 1, 2 and 3, and
    // the next one reports 1 again.
    ++_closingCount;
    TrackEvent();
    // The decision is read from the popup at this point, so it has to be settled before the object
    // is disabled.
    if (Required(Cast<OutOfMovesPopup>(&*_popup)).Decision() == PurchaseDecision::Close) {
        _closingCount = 0;
    }
    if (_softCurrencyInstance) {
        // Detaching here matches the attaching in OnEnable; without it, each new showing would add
        // another handler.
        _softCurrencyInstance->CountChanged -= {this, &OutOfMovesResultTrackingEvent::OnSoftCountChanged};
    }
}

void OutOfMovesResultTrackingEvent::OnSoftCountChanged(int /*count*/, int previousCount) {
    // Keeps the amount from before the latest change, not the new one: going from 100 to 70
    // reports 100, and a further drop to 50 reports 70.
    _softCurrencyCount = previousCount;
}

void OutOfMovesResultTrackingEvent::TrackEvent() {
    const OutOfMovesPopup& popup = Required(Cast<OutOfMovesPopup>(&*_popup));
    AnalyticsParameters parameters;
    parameters.Add(_decisionParamName, PurchaseDecisionExtensions::ToAnalyticsId(popup.Decision()));
    parameters.Add(_levelNameParamName, _currentLevelInfoProvider->CurrentLevel().Name());
    parameters.Add(_match3LevelUniqueIdParamName, _match3SessionIdProvider->GUID());
    parameters.Add(_sessionIdParamName, _localSessionManager->GUID());
    const RequirementInstances& goals = _goalsSystem->Goals();
    for (std::size_t index = 0; index < goals.size(); ++index) {
        // The pattern is known just at run time, which is why fmt::runtime is needed. It has to
        // contain a place for the index, as in "goal_{0}", which gives goal_0 and goal_1; a
        // malformed pattern makes fmt throw.
        parameters.Add(fmt::format(fmt::runtime(_goalParamNameFormat), index),
                       Required(goals[index]).ProgressPercentage());
    }
    parameters.Add(_messageNumberParamName, _closingCount);
    parameters.Add(_softCurrencyParamName, _softCurrencyCount);
    Services::Get<IAnalyticsService>().CustomEvent(_eventName, parameters);
}

}

/*
 * Turns the end of a level into one set of parameters and sends it to Pebblekit and to the
 * analytics service. Three paths lead to OnLevelEnded: the failure system's two events, hooked up
 * in Init, and OnDisable, which covers a level left before either event came. OnEnable remembers
 * the level and clears the ended flag, and OnLevelEnded sets it, so the flag tells OnDisable
 * whether a report is still owed. Dependencies must be injected before Init and OnEnable.
 */
#include "Game/Tracking/LevelEndedTrackingEvent.h"

#include "Core/AB/CohortsManager.h"
#include "Engine/Device/AnalyticsService.h"
#include "Engine/Device/Pebblekit.h"
#include "Game/ChainStars/ChainStarsSystem.h"
#include "Game/LocalSession/LocalSessionManager.h"
#include "Game/LocalSession/Match3SessionIdProvider.h"
#include "Match3/LevelCompletion/LevelFailureHandler.h"
#include "Match3/LevelCompletion/LevelFailureSystem.h"
#include "Match3/Levels/Level.h"
#include "Match3/Requirements/LimitationsSystem.h"
#include "Match3/Requirements/MovesRequirement.h"
#include "Match3/StartSequence/LevelStartNotifier.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline Tracking {

KESTRANE_TYPE(LevelEndedTrackingEvent);

void LevelEndedTrackingEvent::Describe(Type<LevelEndedTrackingEvent>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_eventName", &LevelEndedTrackingEvent::_eventName)
        .Field("_levelNameParamName", &LevelEndedTrackingEvent::_levelNameParamName)
        .Field("_sessionIdParamName", &LevelEndedTrackingEvent::_sessionIdParamName)
        .Field("_abTestGroupIdParamName", &LevelEndedTrackingEvent::_abTestGroupIdParamName)
        .Field("_movesLeftParamName", &LevelEndedTrackingEvent::_movesLeftParamName)
        .Field("_match3LevelUniqueIdParamName", &LevelEndedTrackingEvent::_match3LevelUniqueIdParamName)
        .Field("_resultParamName", &LevelEndedTrackingEvent::_resultParamName)
        .Field("_goalParamName", &LevelEndedTrackingEvent::_goalParamName)
        .Field("_tryCountParam", &LevelEndedTrackingEvent::_tryCountParam);
}

void LevelEndedTrackingEvent::InjectDependencies(DependencyContainer& container) {
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
    _goalsSystem = container.Resolve<IGoalsSystem>();
    _limitationsSystem = container.Resolve<LimitationsSystem>();
    _levelFailureHandler = container.Resolve<LevelFailureHandler>();
    _levelStartNotifier = container.Resolve<LevelStartNotifier>();
    _levelFailureSystem = container.Resolve<LevelFailureSystem>();
    _match3SessionIdProvider = container.Resolve<Match3SessionIdProvider>();
    _localSessionManager = container.Resolve<LocalSessionManager>();
    _cohortsManager = container.Resolve<CohortsManager>();
    _chainStarsSystem = container.Resolve<ChainStarsSystem>();
}

void LevelEndedTrackingEvent::Init() {
    // The handlers stay attached from Init to Dispose, not merely while the object is enabled.
    _levelFailureSystem->LevelFailed += {this, &LevelEndedTrackingEvent::OnLevelFailed};
    _levelFailureSystem->LevelSucceeded += {this, &LevelEndedTrackingEvent::OnLevelSucceeded};
}

void LevelEndedTrackingEvent::Dispose() {
    // The check lets Dispose run on an object that was not given its dependencies, where there is
    // nothing to detach.
    if (_levelFailureSystem) {
        _levelFailureSystem->LevelFailed -= {this, &LevelEndedTrackingEvent::OnLevelFailed};
        _levelFailureSystem->LevelSucceeded -= {this, &LevelEndedTrackingEvent::OnLevelSucceeded};
    }
}

void LevelEndedTrackingEvent::OnEnable() {
    // The level is kept from here on, so the report names the level that was current at enabling,
    // even if the provider has moved on by the time it ends.
    _level = Required(_currentLevelInfoProvider->GetCurrentLevelInfo()).GetLevel();
    _isEnded = false;
}

void LevelEndedTrackingEvent::OnDisable() {
    // After a win or a loss the flag is already set and disabling adds no second report.
    if (!_isEnded) {
        // Exit0 stands for leaving before the start notifier says the level has started, Exit for
        // leaving afterwards.
        OnLevelEnded(false, _levelStartNotifier->IsLevelStarted() ? LevelResult::Exit : LevelResult::Exit0);
    }
}

int LevelEndedTrackingEvent::MovesLeft() const {
    try {
        const RequirementInstances& limitations = _limitationsSystem->Limitations();
        // Calling front() on an empty list is undefined, so this test has to come first.
        if (limitations.empty()) {
            return 0;
        }
        // The cast gives null when the first limitation is of another kind, and a moves limit
        // further down the list is not looked for.
        const auto moves = Cast<MovesLimitationBase::Instance>(limitations.front());
        return moves ? moves->RemainingMoves() : 0;
    } catch (const std::exception&) {
        // The report goes out whatever state the board's limits are in.
        return 0;
    }
}

void LevelEndedTrackingEvent::OnLevelEnded(bool /*isSuccess*/, LevelResult result) {
    // Set before the report is put together, so a later OnDisable does not send again even if the
    // steps below are cut short.
    _isEnded = true;
    AnalyticsParameters parameters;
    parameters.Add(_levelNameParamName, Required(_level).Name());
    parameters.Add(_sessionIdParamName, _localSessionManager->GUID());
    parameters.Add(_abTestGroupIdParamName, Required(_cohortsManager->GetUserCohort()).Name());
    parameters.Add(_movesLeftParamName, MovesLeft());
    parameters.Add(_match3LevelUniqueIdParamName, _match3SessionIdProvider->GUID());
    // The enum goes out as its number, so reordering the values of LevelResult would change the
    // meaning of reported data.
    parameters.Add(_resultParamName, static_cast<int>(result));
    const RequirementInstances& goals = _goalsSystem->Goals();
    for (std::size_t index = 0; index < goals.size(); ++index) {
        // The index keeps the names apart: with "goal" as the name and two goals, the parameters
        // are goal_0 and goal_1. Their order is that of the goals system.
        parameters.Add(fmt::format("{0}_{1}", _goalParamName, index), Required(goals[index]).ProgressPercentage());
    }
    parameters.Add(_tryCountParam, _levelFailureHandler->TriesCount());

    // Lose, Exit and Exit0 alike count as not won for Pebblekit, while analytics gets the exact
    // result above.
    const bool isWin = result == LevelResult::Win;
    const int stars = _chainStarsSystem->StarsCount();
    Pebblekit::OnGameFinished(isWin, static_cast<float>(stars));
    Log::Info(fmt::format("Pebblekit.OnGameFinished event sended with parameters: Result:{} | Stars: {}",
                          isWin ? "True" : "False", stars),
              this);
    Services::Get<IAnalyticsService>().CustomEvent(_eventName, parameters);
}

}

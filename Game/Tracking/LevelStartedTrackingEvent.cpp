/*
 * Gathers the names of the level and its pack, the match id and the session id, then tells
 * Pebblekit and the analytics service that a level has begun. The header's OnEnable calls
 * TrackEvent, so InjectDependencies has to come first. Level name and pack are taken from a single
 * lookup of the current level info, so they belong to the same level.
 */
#include "Game/Tracking/LevelStartedTrackingEvent.h"

#include "Engine/Device/AnalyticsService.h"
#include "Engine/Device/Pebblekit.h"
#include "Game/LocalSession/LocalSessionManager.h"
#include "Game/LocalSession/Match3SessionIdProvider.h"
#include "Match3/Levels/Level.h"

namespace Kestrane::Game::Runtime::inline Tracking {

KESTRANE_TYPE(LevelStartedTrackingEvent);

void LevelStartedTrackingEvent::Describe(Type<LevelStartedTrackingEvent>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_eventName", &LevelStartedTrackingEvent::_eventName)
        .Field("_levelNameParamName", &LevelStartedTrackingEvent::_levelNameParamName)
        .Field("_match3LevelUniqueIdParamName", &LevelStartedTrackingEvent::_match3LevelUniqueIdParamName)
        .Field("_sessionIdParamName", &LevelStartedTrackingEvent::_sessionIdParamName)
        .Field("_levelChainParamName", &LevelStartedTrackingEvent::_levelChainParamName);
}

void LevelStartedTrackingEvent::InjectDependencies(DependencyContainer& container) {
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
    _match3SessionIdProvider = container.Resolve<Match3SessionIdProvider>();
    _localSessionManager = container.Resolve<LocalSessionManager>();
}

void LevelStartedTrackingEvent::TrackEvent() {
    // The info must exist by the time the object is enabled, and so must its level and pack, which
    // are required below.
    const CurrentLevelInfo& info = Required(_currentLevelInfoProvider->GetCurrentLevelInfo());
    AnalyticsParameters parameters;
    parameters.Add(_levelNameParamName, Required(info.GetLevel()).Name());
    parameters.Add(_match3LevelUniqueIdParamName, _match3SessionIdProvider->GUID());
    parameters.Add(_sessionIdParamName, _localSessionManager->GUID());
    parameters.Add(_levelChainParamName, Required(info.Pack()).Name());

    // Pebblekit gets the index as text, such as "12" for index 12, while analytics identifies the
    // level by name.
    const std::string level = std::to_string(info.Index());
    Pebblekit::OnGameStarted(level);
    Log::Info("Pebblekit.OnGameStarted event sended with parameters: " + level, this);
    Services::Get<IAnalyticsService>().CustomEvent(_eventName, parameters);
}

}

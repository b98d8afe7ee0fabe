/*
 * Sends a level-start report from OnEnable, using three injected sources for its values and
 * described fields for its parameter names.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Game::Runtime::inline LocalSession {
class LocalSessionManager;
class Match3SessionIdProvider;
}

namespace Kestrane::Game::Runtime::inline Tracking {

/// Reports the level as its scene comes up, to the publisher first.
class LevelStartedTrackingEvent final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<LevelStartedTrackingEvent>& type);

    void InjectDependencies(DependencyContainer& container) override;

    // Also open to outside callers. No flag guards it, so a second call, or a second enabling,
    // sends a second report.
    void TrackEvent();

private:
    void OnEnable() override { TrackEvent(); }

    std::string _eventName;
    std::string _levelNameParamName;
    std::string _match3LevelUniqueIdParamName = "Match3_level_unique_id";
    std::string _sessionIdParamName = "session_unique_id";
    std::string _levelChainParamName = "level_chain";

    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
    Ref<Match3SessionIdProvider> _match3SessionIdProvider;
    Ref<LocalSessionManager> _localSessionManager;
};

}

/*
 * Holds what one end-of-level report needs: the parameter names, the systems the values are read
 * from, the level in play and a flag for whether the report has gone out. The two inline handlers
 * map the failure system's events to a result, and OnDisable supplies the result when neither has
 * fired. Init and Dispose form a pair that attaches and detaches those handlers.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Requirements/IGoalsSystem.h"

namespace Kestrane::Core::Runtime::inline AB {
// The classes declared ahead here are used just through Ref members, so their full headers are
// needed in the source file alone.
class CohortsManager;
}
namespace Kestrane::Game::Runtime::inline ChainStars {
class ChainStarsSystem;
}
namespace Kestrane::Game::Runtime::inline LocalSession {
class LocalSessionManager;
class Match3SessionIdProvider;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelFailureHandler;
class LevelFailureSystem;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class LimitationsSystem;
}
namespace Kestrane::Match3::Runtime::inline StartSequence {
class LevelStartNotifier;
}

namespace Kestrane::Game::Runtime::inline Tracking {

/// Reports the end of a level once: won, lost, or left before either, to the publisher first.
class LevelEndedTrackingEvent final : public BaseBehaviour,
                                      public virtual IInjectable,
                                      public virtual IInitable,
                                      public virtual IDisposable {
public:
    static void Describe(Type<LevelEndedTrackingEvent>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// The success flag is not read: the result says it all.
    void OnLevelEnded(bool isSuccess, LevelResult result);
    // Init and Dispose name this handler and the next one when attaching and detaching, so their
    // signatures have to keep fitting the events.
    void OnLevelFailed() { OnLevelEnded(false, LevelResult::Lose); }
    void OnLevelSucceeded() { OnLevelEnded(true, LevelResult::Win); }

private:
    void OnEnable() override;
    void OnDisable() override;
    /// 0 unless the first limitation is a moves limit that can be read.
    int MovesLeft() const;

    std::string _eventName;
    std::string _levelNameParamName;
    std::string _sessionIdParamName = "session_unique_id";
    std::string _abTestGroupIdParamName = "ab_test_group_id";
    std::string _movesLeftParamName;
    std::string _match3LevelUniqueIdParamName = "Match3_level_unique_id";
    std::string _resultParamName;
    std::string _goalParamName;
    std::string _tryCountParam;

    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
    Ref<IGoalsSystem> _goalsSystem;
    Ref<LimitationsSystem> _limitationsSystem;
    Ref<LevelFailureHandler> _levelFailureHandler;
    Ref<LevelStartNotifier> _levelStartNotifier;
    Ref<LevelFailureSystem> _levelFailureSystem;
    Ref<Match3SessionIdProvider> _match3SessionIdProvider;
    Ref<LocalSessionManager> _localSessionManager;
    Ref<CohortsManager> _cohortsManager;
    Ref<ChainStarsSystem> _chainStarsSystem;

    // Shared ownership keeps the level alive until the report, which may come as late as
    // OnDisable.
    std::shared_ptr<Level> _level;
    // Belongs to one enabling: OnEnable clears it, so an object enabled again can report again.
    bool _isEnded = false;
};

}

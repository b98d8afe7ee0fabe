/*
 * Declares the record of won levels, which outlives a single level. The agent and the level
 * reference belong to the running Match3 state, whereas the list of ids is what `Sync` stores.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizable.h"
#include "Match3/Levels/LevelReference.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class CurrentLevelInfo;
class ICurrentLevelInfoProvider;
}

namespace Kestrane::Core::Runtime::inline GameStates {
class GameStatesAgent;
class GameStatesSystem;
}
namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelSuccessAgent;
}

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

/// Remembers every level that has ever been won.
class LevelCompleteChecker final : public BaseBehaviour,
                                   public virtual IInjectable,
                                   public virtual IInitable,
                                   public virtual IDisposable,
                                   public ISynchronizable {
public:
    using OnLevelCompleteDelegate = Action<const std::string&>;

    /// With the level's id, the first time it is won.
    Event<const std::string&> LevelCompleted;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;
    void Sync(State& state) override;

    // False for a level that is being won until the success agent has reported it.
    bool IsLevelCompleted(const LevelReference& level) const;

private:
    void OnMatch3Loaded(Ref<GameStatesAgent> gameState);
    void OnMatch3Unloaded(Ref<GameStatesAgent> gameState);
    void OnLevelSucceeded(const std::shared_ptr<CurrentLevelInfo>& levelInfo);

    Ref<GameStatesSystem> _gameStatesSystem;
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
    // Set while the Match3 state is loaded and null otherwise.
    std::shared_ptr<LevelSuccessAgent> _levelSuccessAgent;
    // Overwritten at each load and not cleared at unload, so it is meaningful only while the agent
    // exists.
    LevelReference _currentLevelReference;
    // Asset GUIDs in the order of their first win, without duplicates, as `OnLevelSucceeded`
    // checks before it adds.
    std::vector<std::string> _completedLevels;
};

}

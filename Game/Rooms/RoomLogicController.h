#pragma once

#include "Core/Core.h"
#include "Match3/Requirements/IRoomLogic.h"

namespace Kestrane::Match3::Runtime::inline Hud {
class GoalInstancesHudPanel;
class RoomNewUI;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompletionSystem;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class IGoalsSystem;
}

namespace Kestrane::Game::Runtime::inline Rooms {

class RoomAnimationController;
class RoomController;

/// Ties the level's goals to the parts of its room: goals open a batch at a time, each shown broken, and the moment
/// one is reached its part is repaired and the share on the room's slider grows.
class RoomLogicController final : public BaseBehaviour,
                                  public IRoomLogic,
                                  public virtual IInjectable,
                                  public virtual IDisposable {
public:
    /// Its place among the handlers of a won level.
    static constexpr int LevelSucceededOrder = 4;
    static constexpr float RepairDelaySeconds = 3;

    static void Describe(Type<RoomLogicController>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override { _currentRoom = nullptr; }

    Ref<RoomController> CurrentRoom() const { return _currentRoom; }
    int MainIterator() const { return _mainIterator; }
    int GoalsPerIter() const { return _goalsPerIter; }

    /// Binds a freshly made room; ignored while one is held.
    void InitRoom(Ref<RoomController> room);

    bool HasRoom() const override { return static_cast<bool>(_currentRoom); }
    bool LevelCanFinish() const override { return true; }
    void RepareAviableEnvironments(const Action<>& reached) override;
    void ActivateNextGoals() override;

    void InitiateGoals();
    void RepareEnvironment();
    /// Repairs the parts one after another, a few seconds apart.
    Routine DelayCall();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelSucceeded() {}

    bool IsBatchDone() const;
    int GoalCount() const;
    Ref<GameObject> GoalView(int index) const;

    int _goalsPerIter = 3;
    int _mainIterator = 0;
    Ref<RoomController> _currentRoom;

    Ref<LevelCompletionSystem> _levelCompletionSystem;
    Ref<IGoalsSystem> _goalsSystem;
    Ref<GoalInstancesHudPanel> _goalInstancesPanel;
    Ref<RoomNewUI> _roomNewUI;
    Ref<RoomAnimationController> _roomAnimationController;
};

}

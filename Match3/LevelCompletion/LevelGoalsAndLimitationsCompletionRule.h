/*
 * Holds the state of a level that ends through its goals or its limits. Objects set through
 * Describe and services from InjectDependencies meet in Awake, which makes the product pack
 * instance. From OnEnable on, goal and limit events drive the private handlers, and these change
 * the state through SetState. An ending that can't be settled at once waits for the field
 * stabilization system to call back.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Inventory/ProductPack.h"
#include "Match3/LevelCompletion/ILevelCompletionRule.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Engine {
class GuiSkin;
}
namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationOrder;
class FieldStabilizationSystem;
}

namespace Kestrane::Core::Runtime::inline Debug {
class CheatPanel;
class CheatPanelCategory;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ILevelSelection;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class IGoalsSystem;
class IRoomLogic;
class LimitationsSystem;
}

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

/// The level is won when every goal is reached, and lost when a limit has run out and the board is at rest.
class LevelGoalsAndLimitationsCompletionRule final : public BaseBehaviour,
                                                     public ILevelCompletionRule,
                                                     public virtual IInjectable {
public:
    static void Describe(Type<LevelGoalsAndLimitationsCompletionRule>& type);

    void InjectDependencies(DependencyContainer& container) override;

    LevelCompletionState GetState() const override { return _state; }
    bool IsStable() const override;
    // Stops the goal and limit events only; GetState keeps answering with the last state.
    void Deactivate() override { Unsubscribe(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetState(LevelCompletionState state);
    void Subscribe();
    void Unsubscribe();
    // True when the test holds for every goal, and also when there are none.
    bool AreAllGoals(bool (Requirement::Instance::*test)() const) const;
    void OnGoalReaching(Requirement::Instance& goal);
    void OnGoalReached(Requirement::Instance& goal);
    // Refilled matters only in Failing or Failed, and the two ending modifications only in
    // NotCompleted; other pairs are ignored.
    void OnLimitationChanged(Requirement::ModificationType modification);
    /// Enters `pending`, and makes it final now if it can be, else when the board next rests.
    void BeginEnding(LevelCompletionState pending, bool canFinish, LevelCompletionState outcome);
    void OnFieldStabilizedOnLevelEndingCheck();
    void DrawCheatGUI(const Rect& area, const GuiSkin& skin);

    // The same category must be used to add and to remove the cheat drawer.
    std::shared_ptr<CheatPanelCategory> _category;
    std::shared_ptr<FieldStabilizationOrder> _stabilizationOrder;
    /// Given for each goal reached.
    std::shared_ptr<ProductPack> _productPack;

    Ref<IGoalsSystem> _goalsSystem;
    Ref<LimitationsSystem> _limitationsSystem;
    Ref<CheatPanel> _cheatPanel;
    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;
    Ref<ILevelSelection> _levelSelection;
    Ref<IRoomLogic> _roomLogicController;
    Ref<ProductPackInstanceContainer> _productPackInstanceContainer;

    std::shared_ptr<ProductPack::Instance> _productPackInstance;
    // Reset each time the component is enabled, without raising an event.
    LevelCompletionState _state = LevelCompletionState::NotCompleted;
};

}

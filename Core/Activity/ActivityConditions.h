/*
 * Declares conditions for an ActivityController that build on other sources of state. Their
 * private handlers drop whatever the source reports and raise a plain change event; the listener
 * then calls ShouldBeActive to get the current answer.
 */
#pragma once

#include "Core/Activity/ActivityController.h"
#include "Core/GameControls/GameControl.h"

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsSystem;
}

namespace Kestrane::Core::Runtime::inline Activity {

/// The opposite of another condition.
class ActivityConditionNot final : public BaseBehaviour,
                                   public IActivityCondition,
                                   public virtual IInitable,
                                   public virtual IDisposable {
public:
    static void Describe(Type<ActivityConditionNot>& type);

    void Init() override;
    void Dispose() override;
    // Asks the other condition each time, so the reference must be set before the first call.
    bool ShouldBeActive() const override { return !_activityCondition.Value()->ShouldBeActive(); }

private:
    // Inverting an answer doesn't alter when it changes, so the event is passed straight on.
    void OnConditionChanged() const { ShouldBeActiveChanged.Raise(); }

    ActivityConditionReference _activityCondition;
};

/// Holds while a game control is unlocked.
class GameControlActivityCondition final : public BaseBehaviour,
                                           public IActivityCondition,
                                           public virtual IInjectable,
                                           public virtual IInitable,
                                           public virtual IDisposable {
public:
    static void Describe(Type<GameControlActivityCondition>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;
    bool ShouldBeActive() const override;

private:
    // Raised for every state change, even between two states that both count as inactive.
    // ActivityController ignores such a repeat, because it compares the answer with its present
    // state.
    void OnControlChanged(GameControl::State /*state*/) const { ShouldBeActiveChanged.Raise(); }

    GameControlPtr _gameControl;
    // Null until InjectDependencies has run; the other methods use it unchecked.
    Ref<GameControlsSystem> _gameControlsSystem;
};

/// Holds while any of some other controllers is active.
class ActivityControllersActivityCondition final : public BaseBehaviour,
                                                   public IActivityCondition,
                                                   public virtual IInitable,
                                                   public virtual IDisposable {
public:
    static void Describe(Type<ActivityControllersActivityCondition>& type);

    void Init() override;
    void Dispose() override;
    bool ShouldBeActive() const override;

private:
    // The argument tells of one controller, but the answer depends on the whole list: if two are
    // active and one goes off, it stays true.
    void OnActivationApplied(bool /*isActive*/) const { ShouldBeActiveChanged.Raise(); }

    // Entries must be set when Init and ShouldBeActive run, as only Dispose skips null ones.
    std::vector<Ref<ActivityController>> _controllers;
};

}

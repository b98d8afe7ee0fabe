/*
 * Pairs a goal that rests on one flag with the container that holds it and sets the flag at the
 * timer's end. While the flag is false the goal reads as reaching, and once it is true as reached.
 * Until Init has run, the container has no goal to give out unless one was set by hand.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline LevelDuration {
class LevelDurationTimer;
}

namespace Kestrane::Match3::Runtime::inline LevelDuration {

/// The goal of lasting until the time is up. It has no asset, and reads as reaching all along.
class LevelDurationGoalInstance final : public Requirement::Instance {
public:
    LevelDurationGoalInstance() : Requirement::Instance(nullptr) {}

    bool TimeIsUp() const { return _timeIsUp; }
    void SetTimeIsUp(bool timeIsUp);

    // Goes through the setter so that OnChanged is raised here as well.
    void SetReached() override { SetTimeIsUp(true); }
    bool IsReaching() const override { return !IsReached(); }
    bool IsReached() const override { return _timeIsUp; }
    bool IsStable() const override { return true; }
    // Stays 0 even once the goal is reached, so completion has to be read from IsReached.
    float NormalizedProgress() const override { return 0; }

private:
    bool _timeIsUp = false;
};

/// Makes that goal, and ties it to the timer.
class LevelDurationGoalInstanceContainer final : public BaseBehaviour,
                                                 public virtual IInjectable,
                                                 public virtual IInitable,
                                                 public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    const std::shared_ptr<LevelDurationGoalInstance>& GetLevelDurationGoalInstance() const { return _goal; }
    void SetLevelDurationGoalInstance(std::shared_ptr<LevelDurationGoalInstance> goal) { _goal = std::move(goal); }

private:
    // Marks whichever goal is held when the timer ends, so one swapped in earlier gets the flag.
    void OnTimerEnded() { Required(_goal).SetTimeIsUp(true); }

    Ref<Instantiator> _instantiator;
    Ref<LevelDurationTimer> _levelDurationTimer;
    std::shared_ptr<LevelDurationGoalInstance> _goal;
};

}

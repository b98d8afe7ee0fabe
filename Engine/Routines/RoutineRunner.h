#pragma once

#include "Engine/Routines/Waits.h"

#include <optional>

namespace Kestrane::Engine {

class Component;

/// One started routine, with the routines nested in it.
class RoutineState : public std::enable_shared_from_this<RoutineState> {
public:
    RoutineState(Component& owner, Routine routine);

    bool IsRunning() const { return _isRunning; }
    bool IsOwnedBy(const Component& component) const { return _owner == &component; }

    /// Runs until the next wait or the end.
    void Step();
    /// Steps if what it waits for is over.
    void Poll(bool isEndOfFrame);
    void Stop();

    void Enter(Routine::Frame nested);
    void Suspend(const PendingWait& wait);

private:
    bool IsWaitOver() const;
    void RunCleanUps(Routine::Frame frame) const;
    void Finish();

    Component* _owner;
    Routine _routine;
    Routine::Frame _current;
    std::optional<PendingWait> _wait;
    int _waitFrame = 0;
    bool _isRunning = true;
    bool _isExecuting = false;
};

/// Resumes every running routine, in the order they were started.
class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Resume(bool isEndOfFrame);

private:
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}

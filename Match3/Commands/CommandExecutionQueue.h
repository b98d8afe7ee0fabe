#pragma once

#include "Core/Core.h"
#include "Match3/Commands/ICommand.h"

#include <deque>

namespace Kestrane::Match3::Runtime::inline Commands {

/// Runs commands one after another. Disabling it stops the running one; the rest wait for the next to be queued.
class CommandExecutionQueue final : public BaseBehaviour, public ICommandExecutor {
public:
    void ExecuteCommand(std::shared_ptr<ICommand> command) override;

private:
    void OnDisable() override;
    Routine Drain();

    std::deque<std::shared_ptr<ICommand>> _commandQueue;
    RoutineHandle _executionRoutine;
    bool _isStarting = false;
};

class CommandQueueExecutorProvider final : public Object, public ICommandExecutorProvider {
public:
    explicit CommandQueueExecutorProvider(Ref<CommandExecutionQueue> queue) : _commandExecutionQueue(queue) {}

    Ref<ICommandExecutor> CommandExecutor() const override { return _commandExecutionQueue; }

private:
    Ref<CommandExecutionQueue> _commandExecutionQueue;
};

}

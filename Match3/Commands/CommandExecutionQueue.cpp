/*
 * Feeds queued commands to a single routine that awaits each before taking the next, and ends when
 * the queue is empty.
 */
#include "Match3/Commands/CommandExecutionQueue.h"

namespace Kestrane::Match3::Runtime::inline Commands {

KESTRANE_TYPE(CommandExecutionQueue, BaseBehaviour, ICommandExecutor);

void CommandExecutionQueue::ExecuteCommand(std::shared_ptr<ICommand> command) {
    _commandQueue.push_back(std::move(command));
    if (_executionRoutine || _isStarting) {
        return;
    }
    // The first step runs before its handle is known, and may queue more.
    _isStarting = true;
    Log::Guard(this, [this] { _executionRoutine = StartRoutine(Drain()); });
    _isStarting = false;
}

void CommandExecutionQueue::OnDisable() {
    _executionRoutine.Stop();
}

Routine CommandExecutionQueue::Drain() {
    while (!_commandQueue.empty()) {
        // The local pointer keeps the command alive while it runs, as it has already left the
        // queue.
        const std::shared_ptr<ICommand> command = std::move(_commandQueue.front());
        _commandQueue.pop_front();
        co_await Required(command).Execute();
    }
}

}

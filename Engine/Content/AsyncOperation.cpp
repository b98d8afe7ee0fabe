/*
 * Runs queued operations from the front of one shared queue and tells their handlers how they
 * ended. An operation passes through the queue to do its work, and again if a handler is added
 * after it is done.
 */
#include "Engine/Content/AsyncOperation.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Services.h"

#include <deque>

namespace Kestrane::Engine {
namespace {

struct LoadingQueueState {
    std::deque<std::shared_ptr<AsyncOperation>> operations;
    LoadingPriority priority = LoadingPriority::BelowNormal;
};

}

void AsyncOperation::WhenDone(const Action<>& handler) {
    _handlers.push_back(handler);
    if (IsDone()) {
        LoadingQueue::Add(Shared(this));
    }
}

void AsyncOperation::Succeed() {
    _status = OperationStatus::Succeeded;
    Notify();
}

void AsyncOperation::Fail(std::string message) {
    _errorMessage = std::move(message);
    _status = OperationStatus::Failed;
    Notify();
}

void AsyncOperation::Notify() {
    // Keeps the operation alive should a handler drop the last other hold on it. The handlers are
    // taken out before the calls, so each runs once even if one of them adds another.
    const auto self = Shared(this);
    for (const Action<>& handler : std::exchange(_handlers, {})) {
        Log::Guard(this, handler);
    }
}

void LoadingQueue::Add(std::shared_ptr<AsyncOperation> operation) {
    Services::Get<LoadingQueueState>().operations.push_back(std::move(operation));
}

LoadingPriority LoadingQueue::Priority() {
    return Services::Get<LoadingQueueState>().priority;
}

void LoadingQueue::SetPriority(LoadingPriority priority) {
    Services::Get<LoadingQueueState>().priority = priority;
}

void LoadingQueue::RunFrame() {
    auto& operations = Services::Get<LoadingQueueState>().operations;
    // Low allows 4 operations a frame, BelowNormal 8, Normal 16 and High 64. The count is fixed
    // before the loop, so what is added meanwhile waits for a later frame.
    const std::size_t budget = std::size_t{4} << static_cast<unsigned>(Priority());
    for (std::size_t left = std::min(budget, operations.size()); left > 0; --left) {
        const std::shared_ptr<AsyncOperation> operation = std::move(operations.front());
        operations.pop_front();
        if (operation->IsDone()) {
            operation->Notify();
            continue;
        }
        try {
            operation->Run();
            operation->Succeed();
        } catch (const std::exception& error) {
            operation->Fail(error.what());
        }
        if (operation->IsHeavy()) {
            break;
        }
    }
}

}

#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Routines/Waits.h"

namespace Kestrane::Engine {

enum class OperationStatus { Running, Succeeded, Failed };

/// How much of each frame goes to loading.
enum class LoadingPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

/// Engine work that ends in a later frame, whether or not anyone still holds it. A failure is not logged here.
class AsyncOperation : public Object, public IWait {
public:
    OperationStatus Status() const { return _status; }
    bool IsDone() const { return _status != OperationStatus::Running; }
    const std::string& ErrorMessage() const { return _errorMessage; }
    virtual float Progress() const { return IsDone() ? 1.0F : 0.0F; }

    /// Calls the handler once when it is done; if it already is, in the next frame.
    void WhenDone(const Action<>& handler);

    bool KeepWaiting() override { return !IsDone(); }

protected:
    void Succeed();
    void Fail(std::string message);

private:
    friend class LoadingQueue;

    /// The work of an operation that was given to the `LoadingQueue`. It fails by throwing.
    virtual void Run() {}
    /// Whether it is all the loading that one frame can take.
    virtual bool IsHeavy() const { return false; }
    void Notify();

    std::vector<Action<>> _handlers;
    std::string _errorMessage;
    OperationStatus _status = OperationStatus::Running;
};

/// Runs queued operations in order, a few each frame. The budget is a count, not a time, so that runs repeat.
class LoadingQueue {
public:
    static void Add(std::shared_ptr<AsyncOperation> operation);
    static LoadingPriority Priority();
    static void SetPriority(LoadingPriority priority);

private:
    friend class Application;

    static void RunFrame();
};

}

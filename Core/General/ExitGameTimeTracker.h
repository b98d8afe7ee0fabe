#pragma once

#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizable.h"
#include "Engine/Time/DateTime.h"

namespace Kestrane::Core::Runtime::inline General {

/// Saves when the player last left the game, so that the next run can tell how long they were away.
class ExitGameTimeTracker : public BaseBehaviour, public virtual IInjectable, public virtual ISynchronizable {
public:
    static void Describe(Type<ExitGameTimeTracker>& type);

    /// Zero while no exit is recorded.
    TimeSpan ExitTimeInterval() const;
    /// Records now as the exit time.
    void SyncTime();

    void InjectDependencies(DependencyContainer& container) override;
    void Sync(State& state) override;

private:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { SyncTime(); }

    DateTime _exitTime;
};

}

/*
 * Stamps the current UTC time when focus is lost or the application quits, and registers with the
 * save group so that the stamp is stored. The minimum date stands for no stamp yet, which both the
 * interval and Awake test for.
 */
#include "Core/General/ExitGameTimeTracker.h"

#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/SynchronizationExtensions.h"
#include "Core/Time/TimeSystem.h"

namespace Kestrane::Core::Runtime::inline General {

KESTRANE_TYPE(ExitGameTimeTracker);

void ExitGameTimeTracker::Describe(Type<ExitGameTimeTracker>& type) {
    type.Is<BaseBehaviour, IInjectable, ISynchronizable>();
}

TimeSpan ExitGameTimeTracker::ExitTimeInterval() const {
    return _exitTime == DateTime::MinValue() ? TimeSpan::Zero() : TimeSystem::UtcNow() - _exitTime;
}

void ExitGameTimeTracker::SyncTime() {
    _exitTime = TimeSystem::UtcNow();
}

void ExitGameTimeTracker::InjectDependencies(DependencyContainer& container) {
    // The type's name is the registration key, so renaming the class changes the key.
    container.Resolve<SaveGroup>()->RegisterSynchronizable(GetType().Name(), this);
}

void ExitGameTimeTracker::Sync(State& state) {
    SynchronizationExtensions::SyncDateTime(state, "ExitTime", _exitTime, DateTimeKind::Utc);
}

void ExitGameTimeTracker::Awake() {
    // A stamp that is already present is kept, because overwriting it would lose the time spent
    // away.
    if (_exitTime == DateTime::MinValue()) {
        SyncTime();
    }
}

// The loss of focus is announced before the pause, so the save that the pause writes holds this instant.
void ExitGameTimeTracker::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        SyncTime();
    }
}

}

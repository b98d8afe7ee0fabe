/*
 * Polls the device's network state in an endless routine, and checks once more whenever focus
 * returns. Both paths share one check, which raises the event only when the answer differs from
 * the stored one.
 */
#include "Core/General/InternetReachabilityChecker.h"

#include "Engine/Device/Device.h"

namespace Kestrane::Core::Runtime::inline General {

KESTRANE_TYPE(InternetReachabilityChecker);

void InternetReachabilityChecker::Describe(Type<InternetReachabilityChecker>& type) {
    type.Is<BaseBehaviour>().Field("_recheckInterval", &InternetReachabilityChecker::_recheckInterval);
}

void InternetReachabilityChecker::Start() {
    StartRoutine(CheckForEver());
}

void InternetReachabilityChecker::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        Check();
    }
}

Routine InternetReachabilityChecker::CheckForEver() {
    while (true) {
        Check();
        co_await WaitForSeconds(_recheckInterval.TotalSeconds());
    }
}

void InternetReachabilityChecker::Check() {
    const bool isReachable = Services::Get<IDevice>().Reachability() != NetworkReachability::NotReachable;
    // The field changes before the event goes out, so a handler that reads IsReachable sees the
    // new value. It starts false, so a first check without a network raises nothing.
    if (std::exchange(_isReachable, isReachable) != isReachable) {
        ReachabilityChanged.Raise(isReachable);
    }
}

}

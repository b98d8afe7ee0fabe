#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/Serialized/SerializedTimeSpan.h"

namespace Kestrane::Core::Runtime::inline General {

/// Watches whether the device has a network at all. It asks no server.
class InternetReachabilityChecker final : public BaseBehaviour {
public:
    static void Describe(Type<InternetReachabilityChecker>& type);

    Event<bool> ReachabilityChanged;

    /// As of the last check; false before the first.
    bool IsReachable() const { return _isReachable; }

private:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    Routine CheckForEver();
    void Check();

    SerializedTimeSpan _recheckInterval;
    bool _isReachable = false;
};

}

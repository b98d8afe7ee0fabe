#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// Switches its object off as it wakes, so that a copy of a live object goes no further.
class InstantiateHelper final : public BaseBehaviour {
public:
    static void Describe(Type<InstantiateHelper>& type);

    bool DeactivateOnAwake() const { return _deactivateOnAwake; }
    void SetDeactivateOnAwake(bool deactivate) { _deactivateOnAwake = deactivate; }

private:
    void Awake() override;

    bool _deactivateOnAwake = false;
};

}

#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

/// Tells when the engine destroys it.
class DestroyNotifier final : public BaseBehaviour {
public:
    Event<Ref<GameObject>> Destroying;

private:
    void OnDestroy() override { Destroying.Raise(GetGameObject()); }
};

}

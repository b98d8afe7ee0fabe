#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

/// Tells when its object is disposed.
class DisposeNotifier final : public BaseBehaviour, public virtual IDisposable {
public:
    void Dispose() override { Disposing.Raise(GetGameObject()); }

    Event<Ref<GameObject>> Disposing;
};

}

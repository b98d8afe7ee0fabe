#pragma once

#include "Core/Behaviours/SelfDisposingBehaviour.h"

namespace Kestrane::Core::Runtime::inline Popups {
class Popup;
}

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Disposes its object when its context's popup has been hidden.
class ObjectDestroyOnPopupHidden final : public SelfDisposingBehaviour {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnPopupHidden(Ref<Popup> /*popup*/) { DisposeOwnObject(); }

    Ref<Popup> _popup;
};

}

#pragma once

#include "Core/Popups/Popup.h"

namespace Kestrane::Core::Runtime::inline Popups {

/// Shows and hides the animation on its object along with the popup, which does not wait for it.
class SimplePopupAnimation final : public BaseBehaviour, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void Awake() override;
    void Play(SimpleAnimationType type) const;

    Ref<Popup> _popup;
};

}

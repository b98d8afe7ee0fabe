#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Popups {
class Popup;
}
namespace Kestrane::Core::Runtime::inline TransformLookup {
class TransformLookupId;
class TransformLookupSystem;
}

namespace Kestrane::Game::Runtime::inline Popups {

/// Something inside a popup that flies off to a target, and is gone, as its popup starts hiding.
class PopupClosingSequence final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<PopupClosingSequence>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPopupHiding(Ref<Popup> popup);

    std::shared_ptr<TransformLookupId> _finishTransformId;
    Ref<TransformLookupSystem> _transformLookupSystem;
    Ref<Popup> _popup;
};

}

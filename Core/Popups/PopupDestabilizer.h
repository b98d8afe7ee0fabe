#pragma once

#include "Core/Popups/Popup.h"

namespace Kestrane::Core::Runtime::inline Popups {

/// Takes part in the stability of its scene's popup while it is enabled.
class PopupDestabilizer : public BaseBehaviour, public IPopupDestabilizer, public virtual IInjectable {
public:
    static void Describe(Type<PopupDestabilizer>& type);

    void InjectDependencies(DependencyContainer& container) override;

protected:
    void OnEnable() override { _popup->AddDestabilizer(this); }
    void OnDisable() override;

    void HandleStabilized() const { Stabilized.Raise(); }
    void HandleDestabilized() const { Destabilized.Raise(); }

private:
    Ref<Popup> _popup;
};

/// Holds a popup busy by hand, until it is disposed.
class SimplePopupDestabilizer final : public Object, public IPopupDestabilizer, public virtual IDisposable {
public:
    explicit SimplePopupDestabilizer(Ref<Popup> popup);

    bool IsStable() const override { return _cachedIsStable; }
    void SetStable(bool isStable);
    void Dispose() override;

private:
    Ref<Popup> _popup;
    bool _cachedIsStable = true;
};

}

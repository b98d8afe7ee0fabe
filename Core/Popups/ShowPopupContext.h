/*
 * Joins a popup opener to the popup system; whether the other popups close first is fixed at
 * construction.
 */
#pragma once

#include "Core/Popups/PopupSystem.h"

namespace Kestrane::Core::Runtime::inline Popups {

/// Shows a popup, if so made after the open ones have hidden.
class ShowPopupContext final : public Object, public virtual IInjectable {
public:
    explicit ShowPopupContext(bool closeOtherPopups) : _closeOtherPopups(closeOtherPopups) {}

    void InjectDependencies(DependencyContainer& container) override;

    void Show(const SceneReferencePtr& scene, const PopupArgsPtr& args = {}, const Action<>& onShown = {}) const;
    ProcessPtr PreloadScene(const SceneReferencePtr& scene) const { return _popupSystem->PreloadPopup(scene); }

private:
    bool _closeOtherPopups;
    // Null until `InjectDependencies` has run, so neither `Show` nor `PreloadScene` may be called
    // before it.
    Ref<PopupSystem> _popupSystem;
};

}

/*
 * Declares two components for closing popups, each with one operation that takes no arguments.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Popups {
class Popup;
class PopupSystem;
}

namespace Kestrane::Game::Runtime::inline VisualScripting {

/// Hides the popup of its own scene.
class CloseInjectedPopupAction final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<CloseInjectedPopupAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

    // Only makes the request and does not wait for the popup to finish hiding.
    void ClosePopup();

private:
    // Filled by injection and not exposed as a field, so it cannot be picked in the scene.
    Ref<Popup> _popup;
    Ref<PopupSystem> _popupSystem;
};

/// Hides every popup.
class ClosePopupsAction final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<ClosePopupsAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

    void ClosePopups();

private:
    Ref<PopupSystem> _popupSystem;
};

}

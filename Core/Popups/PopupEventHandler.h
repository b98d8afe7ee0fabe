/*
 * Pairs five call lists with the five events of the resolved popup. Awake makes the links, so
 * injection has to come before it.
 */
#pragma once

#include "Core/Popups/Popup.h"

namespace Kestrane::Core::Runtime::inline Popups {

/// Lets content answer the steps of its scene's popup.
class PopupEventHandler final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<PopupEventHandler>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void Awake() override;

    CallList<> _onShowingEvent;
    CallList<> _onShownEvent;
    CallList<> _onHidingEvent;
    CallList<> _onHiddenEvent;
    CallList<> _onDestroyingEvent;
    Ref<Popup> _popup;
};

}

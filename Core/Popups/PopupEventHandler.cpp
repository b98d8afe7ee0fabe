/*
 * Links the events of the injected popup to call lists that are filled from serialized fields.
 */
#include "Core/Popups/PopupEventHandler.h"

namespace Kestrane::Core::Runtime::inline Popups {

KESTRANE_TYPE(PopupEventHandler);

void PopupEventHandler::Describe(Type<PopupEventHandler>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_onShowingEvent", &PopupEventHandler::_onShowingEvent)
        .Field("_onShownEvent", &PopupEventHandler::_onShownEvent)
        .Field("_onHidingEvent", &PopupEventHandler::_onHidingEvent)
        .Field("_onHiddenEvent", &PopupEventHandler::_onHiddenEvent)
        .Field("_onDestroyingEvent", &PopupEventHandler::_onDestroyingEvent);
}

void PopupEventHandler::InjectDependencies(DependencyContainer& container) {
    _popup = container.Resolve<Popup>();
}

void PopupEventHandler::Awake() {
    const auto forward = [this](Event<Ref<Popup>>& step, const CallList<>& calls) {
        // The capture refers to the member list itself, not to the parameter of `forward`, so it
        // stays valid after that returns, for as long as this component lives. The popup that the
        // event carries is dropped.
        step += {this, [&calls](const Ref<Popup>&) { calls.Raise(); }};
    };
    forward(_popup->Showing, _onShowingEvent);
    forward(_popup->Shown, _onShownEvent);
    forward(_popup->Hiding, _onHidingEvent);
    forward(_popup->Hidden, _onHiddenEvent);
    forward(_popup->Destroying, _onDestroyingEvent);
}

}

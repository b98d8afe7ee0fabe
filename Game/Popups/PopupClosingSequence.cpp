/*
 * Sends its object towards a looked-up transform when the surrounding popup starts to hide. The
 * popup is resolved as optional: without one nothing is subscribed and no movement starts here.
 */
#include "Game/Popups/PopupClosingSequence.h"

#include "Core/Movement/MovementSequence.h"
#include "Core/Popups/Popup.h"
#include "Core/TransformLookup/TransformLookupSystem.h"

namespace Kestrane::Game::Runtime::inline Popups {

KESTRANE_TYPE(PopupClosingSequence);

void PopupClosingSequence::Describe(Type<PopupClosingSequence>& type) {
    type.Is<BaseBehaviour, IInjectable>().Requires<MovementSequence>().Field("_finishTransformId",
                                                                             &PopupClosingSequence::_finishTransformId);
}

void PopupClosingSequence::InjectDependencies(DependencyContainer& container) {
    _transformLookupSystem = container.Resolve<TransformLookupSystem>();
    _popup = container.ResolveOptional<Popup>();
}

void PopupClosingSequence::OnEnable() {
    if (_popup) {
        _popup->Hiding += {this, &PopupClosingSequence::OnPopupHiding};
    }
}

void PopupClosingSequence::OnDisable() {
    if (_popup) {
        _popup->Hiding -= {this, &PopupClosingSequence::OnPopupHiding};
    }
}

void PopupClosingSequence::OnPopupHiding(Ref<Popup> /*popup*/) {
    const Ref<Transform> finish = _transformLookupSystem->FindTransform(_finishTransformId);
    // The object leaves the popup's hierarchy before it moves, so it no longer follows the popup's
    // own transform. Keep::World preserves its place in the world, so the movement starts from
    // where it was seen.
    GetTransform()->SetParent(finish, Keep::World);
    GetComponent<MovementSequence>()->Move(finish->Position(), true);
}

}

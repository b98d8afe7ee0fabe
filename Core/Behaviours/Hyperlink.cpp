/*
 * Looks up the link under the pointer on release and passes its id to the link opener.
 */
#include "Core/Behaviours/Hyperlink.h"

#include "Engine/Device/LinkOpener.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(Hyperlink);

void Hyperlink::Describe(Type<Hyperlink>& type) {
    type.Is<PointerHandler>();
}

void Hyperlink::Awake() {
    _hyperlink = GetComponent<Text>();
}

void Hyperlink::OnPointerRelease(const Pointer& pointer) {
    const std::optional<std::string> link = _hyperlink->LinkAt(pointer.position);
    // Press and release must hit the same link, so dragging from one link to another, or off the
    // text, opens nothing.
    if (link && link == _hyperlink->LinkAt(pointer.pressPosition)) {
        Services::Get<ILinkOpener>().Open(*link);
    }
}

}

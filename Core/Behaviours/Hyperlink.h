#pragma once

#include "Engine/Input/PointerHandler.h"
#include "Engine/Text/Text.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Opens the link that is tapped in its object's text; the link's id is the address.
class Hyperlink final : public PointerHandler {
public:
    static void Describe(Type<Hyperlink>& type);

private:
    void Awake() override;
    bool OnPointerPress(const Pointer& /*pointer*/) override { return true; }
    void OnPointerRelease(const Pointer& pointer) override;

    Ref<Text> _hyperlink;
};

}

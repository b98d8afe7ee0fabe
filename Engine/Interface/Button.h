/*
 * A selectable that answers a click by calling the list set in content.
 */
#pragma once

#include "Engine/Interface/Selectable.h"

namespace Kestrane::Engine {

class Button final : public Selectable {
public:
    static void Describe(Type<Button>& type);

    /// "_onClick" in content.
    CallList<> Clicked;

private:
    void OnClick() override { Clicked.Raise(); }
};

}

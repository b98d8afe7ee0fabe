#pragma once

#include "Engine/Interface/Selectable.h"

namespace Kestrane::Engine {

/// A switch that shows one object while on and another while off.
class Toggle final : public Selectable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    /// Raised by every real change, also one made by code. "_onValueChanged" in content.
    CallList<bool> ValueChanged;

private:
    void OnEnable() override { SetIsOnWithoutNotify(_isOn); }
    void OnClick() override { SetIsOn(!_isOn); }

    bool _isOn = false;
    Ref<GameObject> _onObject;
    Ref<GameObject> _offObject;
};

}

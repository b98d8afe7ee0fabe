/*
 * Keeps the stored flag and the two shown objects in step, whether the change comes from a click,
 * from code or from enabling.
 */
#include "Engine/Interface/Toggle.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
    type.Is<Selectable>()
        .Field("_isOn", &Toggle::_isOn)
        .Field("_onObject", &Toggle::_onObject)
        .Field("_offObject", &Toggle::_offObject)
        .Field("_onValueChanged", &Toggle::ValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn != _isOn) {
        // Stored and shown before the event, so listeners already see the new state.
        SetIsOnWithoutNotify(isOn);
        ValueChanged.Raise(isOn);
    }
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_onObject) {
        _onObject->SetActive(isOn);
    }
    if (_offObject) {
        _offObject->SetActive(!isOn);
    }
}

}

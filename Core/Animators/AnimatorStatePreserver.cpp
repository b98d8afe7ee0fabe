/*
 * Takes a snapshot of an animator's layer states and parameters when the object is disabled, and
 * plays it back at the next enable. Start looks up the animator, so an enable before that has
 * nothing to restore.
 */
#include "Core/Animators/AnimatorStatePreserver.h"

namespace Kestrane::Core::Runtime::inline Animators {

KESTRANE_TYPE(AnimatorStatePreserver, BaseBehaviour);

void AnimatorStatePreserver::Start() {
    _animator = GetComponent<Animator>();
}

void AnimatorStatePreserver::OnEnable() {
    if (!_animator) {
        return;
    }
    // The snapshot holds no layer numbers: an entry's position is its layer, as OnDisable stores
    // them from 0 upwards.
    int layer = 0;
    // Taking the list out while looping over it means that a snapshot is restored at most once.
    for (const AnimatorStateInfo& state : std::exchange(_stateInfoByLayer, {})) {
        _animator->Play(state.shortNameHash, layer++, state.normalizedTime);
    }
    for (const auto& [parameter, value] : std::exchange(_parameterValues, {})) {
        if (parameter.type == AnimatorParameterType::Float) {
            _animator->SetFloat(parameter.name, value.As<float>());
        } else if (parameter.type == AnimatorParameterType::Int) {
            _animator->SetInteger(parameter.name, value.As<int>());
        } else if (parameter.type == AnimatorParameterType::Bool) {
            _animator->SetBool(parameter.name, value.As<bool>());
        } else if (value.As<bool>()) {
            // Only a trigger that was still pending is fired again; for an unset one there is
            // nothing to restore.
            _animator->SetTrigger(parameter.name);
        }
    }
}

void AnimatorStatePreserver::OnDisable() {
    // Cleared before the check below, so that an early return can't leave an older snapshot for
    // the next enable.
    _stateInfoByLayer.clear();
    _parameterValues.clear();
    if (!_animator || !_animator->IsEnabled() || !_animator->IsInitialized()) {
        return;
    }
    for (int layer = 0; layer < _animator->LayerCount(); ++layer) {
        _stateInfoByLayer.push_back(_animator->CurrentState(layer));
    }
    for (const AnimatorParameter& parameter : _animator->Parameters()) {
        if (parameter.type == AnimatorParameterType::Float) {
            _parameterValues.emplace_back(parameter, _animator->GetFloat(parameter.name));
        } else if (parameter.type == AnimatorParameterType::Int) {
            _parameterValues.emplace_back(parameter, _animator->GetInteger(parameter.name));
        } else {
            // Bools and triggers are both read as a bool; the stored parameter type tells them
            // apart on restoring.
            _parameterValues.emplace_back(parameter, _animator->GetBool(parameter.name));
        }
    }
}

}

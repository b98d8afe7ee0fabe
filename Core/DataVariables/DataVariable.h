#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

/// A value that announces its changes. Setting an equal value does nothing.
template <class T>
class DataVariable final : public Object {
public:
    explicit DataVariable(T value) : _variable(std::move(value)) {}

    const T& Variable() const { return _variable; }

    void SetVariable(T value) {
        if (!IsCurrent(value)) {
            OnVariableChanging.Raise(value, _variable);
            _variable = value;
            OnVariableChanged.Raise(value);
        }
    }

    /// The new value, and the current one that it is about to replace.
    Event<T, T> OnVariableChanging;
    Event<T> OnVariableChanged;

private:
    bool IsCurrent(const T& value) const {
        if constexpr (std::floating_point<T>) {
            return value == _variable || (std::isnan(value) && std::isnan(_variable));
        } else {
            return KeyEqual<T>{}(value, _variable);
        }
    }

    T _variable;
};

}

#pragma once

#include "Engine/Base/Ref.h"

#include <any>
#include <vector>

namespace Kestrane::Engine {

/// How a type points at objects, if it does.
template <class T>
struct ObjectHandle : std::false_type {};

template <class T>
struct ObjectHandle<Ref<T>> : std::true_type {
    using Target = T;
    static Object* ToObject(const Ref<T>& handle) { return handle.Identity().Find(); }
    static Ref<T> FromTarget(T* target) { return target; }
};

template <class T>
struct ObjectHandle<std::shared_ptr<T>> : std::true_type {
    using Target = T;
    static Object* ToObject(const std::shared_ptr<T>& handle) { return AsObject(handle.get()); }
    static std::shared_ptr<T> FromTarget(T* target) { return Shared(target); }
};

template <class T>
requires std::is_class_v<T>
struct ObjectHandle<T*> : std::true_type {
    using Target = T;
    static Object* ToObject(T* handle) { return AsObject(handle); }
    static T* FromTarget(T* target) { return target; }
};

/// Any value, as calls and fields by name pass it: nothing, an object (by whatever handle) or a copy of a value.
class Variant {
public:
    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(const char* text) : _value(std::string(text)) {}

    template <class T>
    Variant(const T& value) {
        if constexpr (ObjectHandle<T>::value) {
            _object = ObjectHandle<T>::ToObject(value);
            if constexpr (requires { value.use_count(); }) {
                _owner = value;
            }
        } else {
            _value = value;
        }
    }

    bool IsNull() const { return !_value.has_value() && _object.IsEmpty(); }
    /// The object it holds, if any.
    Ref<Object> HeldObject() const { return _object; }
    /// The run-time type of what it holds; `void` for nothing.
    const std::type_info& HeldType() const;

    /// A handle type takes nothing, or any object that is one of its target; other types must match exactly.
    template <class T>
    bool Is() const {
        if constexpr (ObjectHandle<T>::value) {
            return IsNull() || Cast<typename ObjectHandle<T>::Target>(_object.Identity().Find()) != nullptr;
        } else {
            return _value.type() == typeid(T);
        }
    }

    /// Throws `InvalidCastError` unless `Is<T>()`.
    template <class T>
    T As() const {
        if (!Is<T>()) {
            ThrowInvalidCast(typeid(T));
        }
        if constexpr (ObjectHandle<T>::value) {
            return ObjectHandle<T>::FromTarget(Cast<typename ObjectHandle<T>::Target>(_object.Identity().Find()));
        } else {
            return *std::any_cast<T>(&_value);
        }
    }

private:
    [[noreturn]] void ThrowInvalidCast(const std::type_info& wanted) const;

    std::any _value;
    Ref<Object> _object;
    std::shared_ptr<const void> _owner;
};

}

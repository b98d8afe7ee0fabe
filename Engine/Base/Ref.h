#pragma once

#include "Engine/Base/Object.h"

#include <functional>

namespace Kestrane::Engine {

/// A weak handle to an object, seen as the class or interface `T`.
///
/// It tests false once the object is destroyed, yet stays usable until the memory is freed at the end of that frame;
/// after that, or when empty, using it throws `NullReferenceError`. Comparing and hashing go by identity, which
/// outlives the object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* pointer) : _pointer(pointer) {
        if (pointer) {
            _id = Required(AsObject(pointer)).Identity();
        }
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _pointer(other._id.Exists() ? other._pointer : nullptr), _id(other._id) {}

    /// Watches a shared object without keeping it alive.
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const std::shared_ptr<U>& shared) : Ref(shared.get()) {}

    explicit operator bool() const { return _id.IsAlive(); }
    /// Never set, as opposed to destroyed.
    bool IsEmpty() const { return _id.IsEmpty(); }
    ObjectId Identity() const { return _id; }

    T* operator->() const {
        if (!_id.Exists()) [[unlikely]] {
            ThrowNullReference(typeid(T*), !_id.IsEmpty());
        }
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The target, or null once it is destroyed. Do not keep the pointer beyond the current call.
    T* Get() const { return _id.IsAlive() ? _pointer : nullptr; }

    /// The same object as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(Cast<U>(_id.Find()), _id);
    }

    /// Co-owns the target, which must be a plain object or an asset; null once it is gone.
    std::shared_ptr<T> Lock() const {
        return _id.IsAlive() ? std::shared_ptr<T>(_id.Find()->weak_from_this().lock(), _pointer) : nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id == other.Identity();
    }

    template <class U>
    bool operator==(U* pointer) const {
        const Object* object = AsObject(pointer);
        return object ? _id == object->Identity() : _id.IsEmpty();
    }

    /// Ambiguous between "empty" and "destroyed": test the handle itself, or ask `IsEmpty`.
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class U>
    friend class Ref;

    Ref(T* pointer, ObjectId id) : _pointer(pointer), _id(pointer ? id : ObjectId{}) {}

    T* _pointer = nullptr;
    ObjectId _id;
};

template <class T>
Ref(T*) -> Ref<T>;

}

template <class T>
struct std::hash<Kestrane::Engine::Ref<T>> {
    std::size_t operator()(const Kestrane::Engine::Ref<T>& ref) const { return ref.Identity().Hash(); }
};

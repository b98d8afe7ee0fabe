#pragma once

#include "Engine/Base/Errors.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Kestrane::Engine {

class Object;
class TypeInfo;
template <class T>
class Type;

/// Names one object for ever: a slot of the object table, and which of the slot's successive tenants it is.
class ObjectId {
public:
    /// Neither destroyed nor freed.
    bool IsAlive() const { return Exists() && !_slots[_index].isDestroyed; }
    /// Its memory is still there, although it may have been destroyed earlier in this frame.
    bool Exists() const { return _slots[_index].generation == _generation; }
    bool IsEmpty() const { return _index == 0; }
    /// Null once it has been freed.
    Object* Find() const { return Exists() ? _slots[_index].object : nullptr; }
    std::size_t Hash() const { return (static_cast<std::size_t>(_generation) << 32U) | _index; }

    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    friend class ObjectTable;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        bool isDestroyed = false;
    };

    static Slot* _slots;

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

/// Base of everything that a `Ref` or a delegate can point at: scene objects, components, assets and plain objects.
/// Interfaces derive from nothing; the classes that implement them derive from this once.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    /// A copy is another object, with an identity of its own.
    Object(const Object& other);
    Object& operator=(const Object& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    ObjectId Identity() const { return _identity; }
    /// A number that no other object of this run has.
    int InstanceID() const { return _instanceId; }
    bool IsDestroyed() const { return !_identity.IsAlive(); }
    const TypeInfo& GetType() const;

    /// How messages name it: the type's name, or "Name (Type)" for objects that have a name.
    virtual std::string ToString() const;
    /// Equality and hash as a key of a map. Identity, unless overridden.
    virtual bool Equals(const Object& other) const { return this == &other; }
    virtual std::size_t GetHashCode() const { return _identity.Hash(); }

    /// Called once all fields of everything in the same content file, or the same clone, have been set.
    virtual void OnAfterDeserialize() {}
    /// Called on the original before its fields are copied into a clone.
    virtual void OnBeforeSerialize() {}
    /// Called after a clip has written to registered fields, for objects that derive something from them.
    virtual void OnFieldsAnimated() {}

    static int LiveCount();

private:
    friend class World;

    void MarkDestroyed();

    ObjectId _identity;
    int _instanceId = 0;
    mutable const TypeInfo* _type = nullptr;
};

/// What the type table needs to know of a class before anyone has described it.
struct TypeSeed {
    const std::type_info* rtti;
    void* (*downcast)(Object* object);
};

template <class T>
inline constexpr TypeSeed SeedOf{&typeid(T), [](Object* object) -> void* { return dynamic_cast<T*>(object); }};

/// Numbers the targets of casts, so that each type can remember the outcome in a flat table.
int NextCastIndex();
void* CastObject(const Object& object, int castIndex, const TypeSeed& target);

/// `object` as the class or interface `T`, or null. A `dynamic_cast` that remembers its outcome for each type.
template <class T>
T* Cast(const Object* object) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
        return const_cast<Object*>(object);
    } else {
        static const int castIndex = NextCastIndex();
        return object ? static_cast<T*>(CastObject(*object, castIndex, SeedOf<std::remove_const_t<T>>)) : nullptr;
    }
}

/// The object behind a pointer to a class or an interface.
template <class T>
Object* AsObject(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return const_cast<std::remove_const_t<T>*>(pointer);
    } else {
        return dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(pointer));
    }
}

/// Co-owns a plain object or an asset. `auto self = Shared(this);` keeps an object alive while it notifies.
template <class T>
std::shared_ptr<T> Shared(T* pointer) {
    Object* object = AsObject(pointer);
    return std::shared_ptr<T>(object ? object->weak_from_this().lock() : nullptr, pointer);
}

/// The shared object as `T`, or null.
template <class T, class U>
std::shared_ptr<T> Cast(const std::shared_ptr<U>& object) {
    T* pointer = Cast<T>(AsObject(object.get()));
    return pointer ? std::shared_ptr<T>(object, pointer) : nullptr;
}

/// A type's name as messages and content files write it: no namespaces, nested names joined by a dot.
std::string ShortTypeName(const std::type_info& type);

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType, bool wasFreed);

/// The target of a pointer that content or a caller may have left empty; throws `NullReferenceError` if so.
template <class T>
T& Required(T* pointer) {
    if (!pointer) {
        ThrowNullReference(typeid(T*), false);
    }
    return *pointer;
}

template <class T>
T& Required(const std::shared_ptr<T>& pointer) {
    return Required(pointer.get());
}

}

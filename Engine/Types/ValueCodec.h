/*
 * Defines how a field of each type is read from content, copied into a clone and passed as a
 * Variant. ValueCodec picks the way at compile time, with specialisations for references, shared
 * pointers, optionals and lists, and the last two hand their contents back to ValueCodec when
 * copying. ErasedValue wraps this in functions on void pointers, whose table lets a BoundField
 * work without knowing the type.
 */
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Types/CloneMap.h"
#include "Engine/Types/ContentValue.h"
#include "Engine/Types/EnumNames.h"

#include <limits>

namespace Kestrane::Engine {

// The value is a non-const reference, so no conversion can pick an overload: an int never ends up
// in the bool one and falls through to ValueCodec's integer branch.
void ReadValue(bool& value, const ContentValue& content);
void ReadValue(std::string& value, const ContentValue& content);
void ReadValue(Vector2& value, const ContentValue& content);
void ReadValue(Vector3& value, const ContentValue& content);
void ReadValue(Vector4& value, const ContentValue& content);
void ReadValue(Vector2Int& value, const ContentValue& content);
void ReadValue(Vector3Int& value, const ContentValue& content);
void ReadValue(Quaternion& value, const ContentValue& content);
void ReadValue(Color& value, const ContentValue& content);
void ReadValue(Rect& value, const ContentValue& content);
void ReadValue(RectInt& value, const ContentValue& content);
void ReadValue(const TypeInfo*& value, const ContentValue& content);
int ReadEnum(const EnumNames& names, const ContentValue& content);

/// How a field of type `T` is read from content and copied into a clone.
///
/// A struct takes part by having a `Describe`, or a `Read(const ContentValue&)`, or both. It may also have
/// `CopyFrom(const T&, const CloneMap&)`, `OnBeforeSerialize()` and `OnAfterDeserialize()`.
template <class T>
struct ValueCodec {
    static void Read(T& value, const ContentValue& content) {
        // The order of the tests is the priority. A struct with both a Read and a description has
        // only its Read called here.
        if constexpr (requires { value.Read(content); }) {
            value.Read(content);
        } else if constexpr (Described<T>) {
            content.ReadFields(&value, TypeOf<T>());
        } else if constexpr (requires { ReadValue(value, content); }) {
            // Must come before the integer test, because bool is an integral type too and would
            // otherwise be read as a number.
            ReadValue(value, content);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadEnum(EnumNames::Of<T>(), content));
        } else if constexpr (std::is_integral_v<T>) {
            using Limits = std::numeric_limits<std::conditional_t<sizeof(T) < sizeof(std::int64_t), T, std::int64_t>>;
            // Types under 8 bytes pass their own range, 0 to 255 for std::uint8_t, so that the
            // cast loses nothing. 8-byte types pass the range of std::int64_t.
            value = static_cast<T>(content.AsInteger(Limits::min(), Limits::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(content.AsNumber());
        } else {
            // Fails when run rather than when compiled, so a field of such a type can still be
            // described and copied as long as content does not set it.
            content.Fail("a " + ShortTypeName(typeid(T)) + " cannot be written in content");
        }
        NotifyDeserialized(value);
    }

    static void Copy(T& to, const T& from, const CloneMap& clones) {
        if constexpr (requires { to.OnBeforeSerialize(); }) {
            // The hook runs on the source, so that it can bring its fields up to date before they
            // are copied. It may change the source, although that is passed as const.
            const_cast<T&>(from).OnBeforeSerialize();
        }
        if constexpr (requires { to.CopyFrom(from, clones); }) {
            to.CopyFrom(from, clones);
        } else if constexpr (Described<T>) {
            clones.CopyFields(&to, &from, TypeOf<T>());
        } else {
            // Plain assignment does not consult the clone map, so a Ref inside a struct without
            // CopyFrom or a description is copied as it is.
            to = from;
        }
        NotifyDeserialized(to);
    }

private:
    static void NotifyDeserialized([[maybe_unused]] T& value) {
        if constexpr (requires { value.OnAfterDeserialize(); }) {
            value.OnAfterDeserialize();
        }
    }
};

template <class T>
struct ValueCodec<Ref<T>> {
    static void Read(Ref<T>& value, const ContentValue& content) {
        value = Cast<T>(content.ReadReference(TypeOf<T>()));
    }
    // The clone map decides what the new reference points at, which plain assignment could not do.
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) { to = clones.Remap(from); }
};

template <class T>
struct ValueCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const ContentValue& content) {
        // A pointer to const asks for the plain type, and the cast then adds the const again.
        value = Cast<T>(content.ReadShared(TypeOf<std::remove_const_t<T>>()));
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CloneMap& clones) {
        to = Cast<T>(clones.CopyShared(AsObject(from.get())));
    }
};

template <class T>
struct ValueCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const ContentValue& content) {
        value = content.IsNull() ? std::nullopt : std::optional(content.As<T>());
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& clones) {
        // Emptied first, so an empty source also clears the target and a full one is copied into a
        // fresh T, which needs a default constructor.
        to.reset();
        if (from) {
            to = T{};
            ValueCodec<T>::Copy(*to, *from, clones);
        }
    }
};

template <class T>
struct ValueCodec<std::vector<T>> {
    static void Read(std::vector<T>& value, const ContentValue& content) {
        // Content replaces the list, including elements that a constructor put there.
        value.clear();
        for (const ContentValue& item : content.Items()) {
            value.push_back(item.As<T>());
        }
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& clones) {
        to.clear();
        for (const T& original : from) {
            // Built aside and moved in, so T needs a default constructor but need not be copyable.
            T item{};
            ValueCodec<T>::Copy(item, original, clones);
            to.push_back(std::move(item));
        }
    }
    // ErasedValue looks for this function, which of the codecs here only lists have. A
    // std::vector<int> of 1 and 2 becomes two Variants; elements that cannot be copied give an
    // empty list.
    static Variant Get(const std::vector<T>& value) {
        std::vector<Variant> items;
        if constexpr (std::is_copy_constructible_v<T>) {
            for (const T& item : value) {
                items.emplace_back(item);
            }
        }
        return items;
    }
};

// Gives every T the same function signatures, so they fit into ValueOperations. The void pointers
// must point at exactly a T.
template <class T>
struct ErasedValue {
    static void Read(void* value, const ContentValue& content) {
        ValueCodec<T>::Read(*static_cast<T*>(value), content);
    }

    static void Copy(void* to, const void* from, const CloneMap& clones) {
        ValueCodec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
    }

    static Variant Get([[maybe_unused]] const void* value) {
        // Lists take this branch; otherwise they would be returned as a std::vector<T>, which a
        // caller could not open without knowing T.
        if constexpr (requires { &ValueCodec<T>::Get; }) {
            return ValueCodec<T>::Get(*static_cast<const T*>(value));
        } else if constexpr (std::is_copy_constructible_v<T>) {
            return *static_cast<const T*>(value);
        } else {
            throw NotSupportedError("A " + ShortTypeName(typeid(T)) + " cannot be copied.");
        }
    }

    static void Set([[maybe_unused]] void* value, [[maybe_unused]] const Variant& from) {
        // As throws before anything is assigned, so a failed set leaves the field as it was. Plain
        // values must match exactly: an int field refuses a float.
        if constexpr (std::is_copy_constructible_v<T>) {
            *static_cast<T*>(value) = from.As<T>();
        } else {
            throw NotSupportedError("A " + ShortTypeName(typeid(T)) + " cannot be copied.");
        }
    }

    // Filled by position, so the order has to follow the members of ValueOperations.
    static constexpr ValueOperations Operations{&typeid(T), &Read, &Copy, &Get, &Set};
};

}

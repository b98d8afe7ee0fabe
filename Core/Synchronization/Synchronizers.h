#pragma once

#include "Core/Synchronization/ISynchronizer.h"
#include "Engine/Math/Rect.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Types/EnumNames.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

/// "MM/dd/yyyy HH:mm:ss": the fraction of a second and the kind are not kept.
class DateTimeSynchronizer : public ISynchronizer<DateTime> {
public:
    NodePtr Serialize(const DateTime& value) override;
    DateTime Deserialize(const NodePtr& node) override;
};

/// For a date that is always of one kind: it comes back marked so, and saving another kind logs an error.
class DateTimeSynchronizerWithKind final : public DateTimeSynchronizer {
public:
    DateTimeSynchronizerWithKind(DateTimeKind kind, std::string id) : _kind(kind), _id(std::move(id)) {}

    NodePtr Serialize(const DateTime& value) override;
    DateTime Deserialize(const NodePtr& node) override;

private:
    DateTimeKind _kind;
    std::string _id;
};

/// Throws `InvalidCastError`, as a node of the wrong kind does, for a number that is none of an enumeration's values.
[[noreturn]] void ThrowUnnamedNumber(const NodePtr& node, int value, std::string_view enumeration);

/// The value's number. Reading a number that is none of the values fails: code that switches over them has no answer
/// for it.
template <class T>
requires std::is_enum_v<T>
class EnumSynchronizer final : public ISynchronizer<T> {
public:
    NodePtr Serialize(const T& value) override { return MakeValueNode(static_cast<int>(value)); }
    T Deserialize(const NodePtr& node) override {
        const int value = NodeValueAs<int>(node);
        if (!EnumNames::Of<T>().Names(value)) {
            ThrowUnnamedNumber(node, value, ShortTypeName(typeid(T)));
        }
        return static_cast<T>(value);
    }
};

class IntSynchronizer final : public ISynchronizer<int>, public IKeySynchronizer<int> {
public:
    static IntSynchronizer& Instance();

    NodePtr Serialize(const int& value) override { return MakeValueNode(value); }
    int Deserialize(const NodePtr& node) override { return NodeValueAs<int>(node); }
    std::string SerializeKey(const int& key) override { return std::to_string(key); }
    int DeserializeKey(const std::string& text) override;
};

/// {"x", "y", "width", "height"}.
class RectIntSynchronizer final : public ISynchronizer<RectInt> {
public:
    NodePtr Serialize(const RectInt& value) override;
    RectInt Deserialize(const NodePtr& node) override;
};

/// {"x", "y"}.
class Vector2IntSynchronizer final : public ISynchronizer<Vector2Int> {
public:
    NodePtr Serialize(const Vector2Int& value) override;
    Vector2Int Deserialize(const NodePtr& node) override;
};

/// {"x", "y"}.
class Vector2Synchronizer final : public ISynchronizer<Vector2> {
public:
    NodePtr Serialize(const Vector2& value) override;
    Vector2 Deserialize(const NodePtr& node) override;
};

}

/*
 * Turns values into nodes and back, with each Serialize and its Deserialize having to agree on the
 * node's shape and key names. Dates become a single text value, while rectangles and vectors
 * become dictionaries of numbers. The date class that knows a kind builds on the plain one, and
 * the enumeration template in the header calls in here to report a bad number.
 */
#include "Core/Synchronization/Synchronizers.h"

#include "Engine/Base/Log.h"
#include "Engine/Strings/Format.h"
#include "Engine/Strings/Parse.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Synchronization {

// This is no template, so one body serves every EnumSynchronizer, which passes its type's name in.
// The node is dereferenced for its id and must not be null.
void ThrowUnnamedNumber(const NodePtr& node, int value, std::string_view enumeration) {
    throw InvalidCastError(
        fmt::format("Unable to cast node '{}' holding {} to the expected '{}': it is none of its values.", node->Id(),
                    value, enumeration));
}

NodePtr DateTimeSynchronizer::Serialize(const DateTime& value) {
    return MakeValueNode(value.ToString());
}

DateTime DateTimeSynchronizer::Deserialize(const NodePtr& node) {
    return DateTime::Parse(NodeValueAs<std::string>(node));
}

NodePtr DateTimeSynchronizerWithKind::Serialize(const DateTime& value) {
    // A wrong kind is logged but the date is still saved. The text holds no kind, so 10:00 UTC
    // saved where Local is expected comes back as 10:00 Local.
    if (value.Kind() != _kind) {
        Log::Error(Format("Wrong date time kind while synchronizing {0}: expected {1}, actual is {2}", _id, _kind,
                          value.Kind()));
    }
    return DateTimeSynchronizer::Serialize(value);
}

DateTime DateTimeSynchronizerWithKind::Deserialize(const NodePtr& node) {
    return DateTimeSynchronizer::Deserialize(node).WithKind(_kind);
}

IntSynchronizer& IntSynchronizer::Instance() {
    static IntSynchronizer instance;
    return instance;
}

int IntSynchronizer::DeserializeKey(const std::string& text) {
    // Reverses SerializeKey, which writes the key 12 as the text "12".
    return Parse<int>(text);
}

NodePtr RectIntSynchronizer::Serialize(const RectInt& value) {
    auto node = std::make_shared<DictionaryNode>();
    node->SetInt("x", value.x);
    node->SetInt("y", value.y);
    node->SetInt("width", value.width);
    node->SetInt("height", value.height);
    return node;
}

RectInt RectIntSynchronizer::Deserialize(const NodePtr& node) {
    const auto& fields = NodeAs<DictionaryNode>(node);
    // Values are matched to RectInt by position, so their order here matters, unlike the order of
    // the keys in the node.
    return {fields.GetInt("x"), fields.GetInt("y"), fields.GetInt("width"), fields.GetInt("height")};
}

NodePtr Vector2IntSynchronizer::Serialize(const Vector2Int& value) {
    auto node = std::make_shared<DictionaryNode>();
    node->SetInt("x", value.x);
    node->SetInt("y", value.y);
    return node;
}

Vector2Int Vector2IntSynchronizer::Deserialize(const NodePtr& node) {
    const auto& fields = NodeAs<DictionaryNode>(node);
    return {fields.GetInt("x"), fields.GetInt("y")};
}

NodePtr Vector2Synchronizer::Serialize(const Vector2& value) {
    auto node = std::make_shared<DictionaryNode>();
    node->SetFloat("x", value.x);
    node->SetFloat("y", value.y);
    return node;
}

Vector2 Vector2Synchronizer::Deserialize(const NodePtr& node) {
    const auto& fields = NodeAs<DictionaryNode>(node);
    return {fields.GetFloat("x"), fields.GetFloat("y")};
}

}

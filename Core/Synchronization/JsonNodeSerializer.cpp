/*
 * Writes a node tree as JSON text by recursion, and rebuilds a tree from the reader's tokens. The
 * stream overloads add the byte-order mark and close the stream, while the text overloads work on
 * strings alone. A number's node type is chosen from its token and its size.
 */
#include "Core/Synchronization/JsonNodeSerializer.h"

#include "Engine/Json/JsonReader.h"
#include "Engine/Json/JsonWriter.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Utf8.h"
#include "Engine/Types/Type.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
namespace {

template <class T>
bool TryWriteValueNode(JsonWriter& writer, const Node& node) {
    const auto* valueNode = dynamic_cast<const ValueNode<T>*>(&node);
    if (valueNode) {
        writer.Value(valueNode->Value());
    }
    return valueNode != nullptr;
}

template <class... Values>
bool TryWriteAnyValueNode(JsonWriter& writer, const Node& node) {
    // The fold stops at the first type that matches, so one value is written at most; false means
    // that no type matched.
    return (TryWriteValueNode<Values>(writer, node) || ...);
}

void WriteJsonNode(JsonWriter& writer, const Node& node, int depth) {
    const auto* dictionary = dynamic_cast<const DictionaryNode*>(&node);
    const auto* list = dynamic_cast<const ListNode*>(&node);
    // The root has depth 0, so containers at depths 0 to `MaxDepth` - 1 pass and one at `MaxDepth`
    // throws. A plain value at that depth is still written.
    if ((dictionary || list) && depth >= JsonReader::MaxDepth) {
        throw InvalidOperationError("The tree is nested too deeply to be read back.");
    }

    if (dictionary) {
        writer.BeginObject();
        for (const auto& [id, child] : *dictionary) {
            writer.Name(id);
            WriteJsonNode(writer, *child, depth + 1);
        }
        writer.EndObject();
    } else if (list) {
        writer.BeginArray();
        for (const NodePtr& child : *list) {
            WriteJsonNode(writer, *child, depth + 1);
        }
        writer.EndArray();
    } else if (dynamic_cast<const NullNode*>(&node)) {
        writer.Null();
    } else if (!TryWriteAnyValueNode<int, bool, std::string, float, std::int64_t>(writer, node)) {
        throw InvalidOperationError("Invalid node type.");
    }
}

NodePtr ReadJsonNode(JsonReader& reader) {
    using enum JsonToken::Kind;
    const JsonToken& token = reader.Next();
    switch (token.kind) {
        case BeginObject: {
            auto dictionary = std::make_shared<DictionaryNode>();
            for (const JsonToken* name = &reader.Next(); name->kind == Name; name = &reader.Next()) {
                dictionary->SetNode(name->text, ReadJsonNode(reader));
            }
            return dictionary;
        }
        case BeginArray: {
            auto list = std::make_shared<ListNode>();
            // The end is only peeked at, because the recursive call must itself take the element's
            // first token. The `Next` after the loop consumes the bracket.
            while (reader.Peek().kind != EndArray) {
                list->AddNode(ReadJsonNode(reader));
            }
            reader.Next();
            return list;
        }
        case Integer: {
            const auto value = Parse<std::int64_t>(token.text);
            // The smallest fitting type wins: 5 becomes an `int` node, while 3000000000 exceeds a
            // 32-bit `int` and becomes a `std::int64_t` node.
            return std::in_range<int>(value) ? NodePtr(MakeValueNode(static_cast<int>(value))) : MakeValueNode(value);
        }
        case Real: return MakeValueNode(token.ToFloat());
        case String: return MakeValueNode(token.text);
        case True: return MakeValueNode(true);
        case False: return MakeValueNode(false);
        case Null: return std::make_shared<NullNode>();
        // Any other token gives no node. At the top the caller receives null, but inside a
        // container adding it throws `NullReferenceError`.
        default: return nullptr;
    }
}

}

KESTRANE_TYPE(JsonNodeSerializer, INodeSerializer);

void JsonNodeSerializer::Serialize(Stream& stream, const NodePtr& node) {
    // The whole text is built before the stream is touched, so a tree that cannot be written
    // throws with nothing written and the stream still open.
    const std::string text = Serialize(node);
    stream.Write(stream.Position() == 0 ? std::string(Utf8::ByteOrderMark) + text : text);
    stream.Close();
}

NodePtr JsonNodeSerializer::Deserialize(Stream& stream) {
    std::string bytes;
    try {
        bytes = stream.ReadToEnd();
    } catch (const IoError&) {
        stream.Close();
        throw;
    }
    // Closed before parsing, so malformed text also leaves the stream closed.
    stream.Close();
    JsonReader reader(Utf8::FromBytes(bytes), JsonReader::Extent::FirstValue);
    return ReadJsonNode(reader);
}

std::string JsonNodeSerializer::Serialize(const NodePtr& node) const {
    JsonWriter writer(_isFormatted ? JsonWriter::Formatting::Indented : JsonWriter::Formatting::Compact);
    WriteJsonNode(writer, Required(node), 0);
    return writer.Text();
}

NodePtr JsonNodeSerializer::Deserialize(std::string_view json) const {
    JsonReader reader(Utf8::FromBytes(json), JsonReader::Extent::WholeText);
    return ReadJsonNode(reader);
}

}

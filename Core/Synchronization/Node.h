#pragma once

#include "Engine/Collections/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrane::Core::Runtime::inline Synchronization {

/// One node of the JSON-shaped tree that saves and level layouts pass through. Containers own their children, and a
/// node that a caller still holds stays usable after it has left the tree.
class Node {
public:
    static constexpr std::string_view KindName = "Node";

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    /// Its key in the dictionary that it was last stored in.
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    /// Null for a root and for a detached node.
    Node* Parent() const { return _parent; }
    /// How messages name its kind.
    virtual std::string_view GetKindName() const { return KindName; }

private:
    friend class DictionaryNode;
    friend class ListNode;

    /// Refuses a missing child, and one that would make the tree contain itself.
    void CheckChild(const Node* child) const;

    std::string _id;
    Node* _parent = nullptr;
};

using NodePtr = std::shared_ptr<Node>;

class NullNode final : public Node {
public:
    static constexpr std::string_view KindName = "NullNode";

    std::string_view GetKindName() const override { return KindName; }
};

/// What a node can hold. Anything else goes through an `ISynchronizer`.
template <class T>
concept NodeValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float> || std::same_as<T, std::string>;

/// Reading never converts between value types: a 2 is not a 2.0.
template <NodeValue T>
class ValueNode final : public Node {
public:
    static constexpr std::string_view KindName = "ValueNode`1";

    explicit ValueNode(T value) : _value(std::move(value)) {}

    std::string_view GetKindName() const override { return KindName; }
    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }

    /// The value of `node` if it holds a `T`.
    static std::optional<T> Read(const Node& node);

private:
    T _value;
};

/// JSON has no numbers for NaN and the infinities, so they are written as strings. This reads one back.
std::optional<float> ReadNonFiniteFloat(const Node& node);

template <NodeValue T>
std::optional<T> ValueNode<T>::Read(const Node& node) {
    if (const auto* valueNode = dynamic_cast<const ValueNode*>(&node)) {
        return valueNode->Value();
    }
    if constexpr (std::same_as<T, float>) {
        return ReadNonFiniteFloat(node);
    }
    return std::nullopt;
}

template <NodeValue T>
std::shared_ptr<ValueNode<T>> MakeValueNode(T value) {
    return std::make_shared<ValueNode<T>>(std::move(value));
}

[[noreturn]] void ThrowNodeCast(const NodePtr& node, std::string_view wantedKind);

/// `node` as the kind that a synchronizer expects; throws `InvalidCastError` if it is another.
template <class T>
T& NodeAs(const NodePtr& node) {
    T* typed = dynamic_cast<T*>(node.get());
    if (!typed) {
        ThrowNodeCast(node, T::KindName);
    }
    return *typed;
}

/// The value that a synchronizer expects; throws `InvalidCastError` if the node holds anything else.
template <NodeValue T>
const T& NodeValueAs(const NodePtr& node) {
    return NodeAs<ValueNode<T>>(node).Value();
}

class DictionaryNode;

/// A JSON array. An index outside it throws `IndexOutOfRangeError`, a child of another kind `InvalidOperationError`.
class ListNode final : public Node {
public:
    static constexpr std::string_view KindName = "ListNode";

    ~ListNode() override;

    std::string_view GetKindName() const override { return KindName; }
    int Count() const { return static_cast<int>(_nodes.size()); }
    bool Contains(int index) const { return index >= 0 && index < Count(); }
    auto begin() const { return _nodes.begin(); }
    auto end() const { return _nodes.end(); }

    template <class T = Node>
    std::shared_ptr<T> GetNode(int index) const {
        auto node = std::dynamic_pointer_cast<T>(At(index));
        if (!node) {
            ThrowWrongKind(index, T::KindName);
        }
        return node;
    }
    void SetNode(int index, NodePtr node);
    void AddNode(NodePtr node);
    void RemoveNode(int index);

    bool IsNull(int index) const;
    void SetNull(int index);
    void AddNull();

    std::shared_ptr<DictionaryNode> GetDictionary(int index) const;
    std::shared_ptr<DictionaryNode> SetDictionary(int index);
    std::shared_ptr<DictionaryNode> AddDictionary();
    std::shared_ptr<ListNode> GetList(int index) const { return GetNode<ListNode>(index); }
    std::shared_ptr<ListNode> SetList(int index);
    std::shared_ptr<ListNode> AddList();

    template <NodeValue T>
    T GetValue(int index) const {
        std::optional<T> value = ValueNode<T>::Read(*At(index));
        if (!value) {
            ThrowWrongKind(index, ValueNode<T>::KindName);
        }
        return std::move(*value);
    }

    template <NodeValue T>
    void SetValue(int index, T value) {
        if (auto* present = dynamic_cast<ValueNode<T>*>(At(index).get())) {
            present->SetValue(std::move(value));
        } else {
            SetNode(index, MakeValueNode(std::move(value)));
        }
    }

    template <NodeValue T>
    void AddValue(T value) {
        AddNode(MakeValueNode(std::move(value)));
    }

    bool GetBool(int index) const { return GetValue<bool>(index); }
    int GetInt(int index) const { return GetValue<int>(index); }
    float GetFloat(int index) const { return GetValue<float>(index); }
    std::string GetString(int index) const { return GetValue<std::string>(index); }
    void SetBool(int index, bool value) { SetValue(index, value); }
    void SetInt(int index, int value) { SetValue(index, value); }
    void SetFloat(int index, float value) { SetValue(index, value); }
    void SetString(int index, std::string value) { SetValue(index, std::move(value)); }
    void AddBool(bool value) { AddValue(value); }
    void AddInt(int value) { AddValue(value); }
    void AddFloat(float value) { AddValue(value); }
    void AddString(std::string value) { AddValue(std::move(value)); }

private:
    const NodePtr& At(int index) const;
    void Attach(Node& child);
    [[noreturn]] void ThrowWrongKind(int index, std::string_view wantedKind) const;

    std::vector<NodePtr> _nodes;
};

/// A JSON object, walked as `for (const auto& [id, child] : dictionary)` in the order that it is written in.
/// A missing key throws `KeyNotFoundError`, a child of another kind `InvalidOperationError`.
class DictionaryNode final : public Node {
public:
    static constexpr std::string_view KindName = "DictionaryNode";

    DictionaryNode() = default;
    explicit DictionaryNode(std::string id) { SetId(std::move(id)); }
    ~DictionaryNode() override;

    std::string_view GetKindName() const override { return KindName; }
    int Count() const { return _nodes.Count(); }
    bool Contains(const std::string& id) const { return _nodes.Contains(id); }
    auto begin() const { return _nodes.begin(); }
    auto end() const { return _nodes.end(); }

    template <class T = Node>
    std::shared_ptr<T> GetNode(const std::string& id) const {
        auto node = std::dynamic_pointer_cast<T>(At(id));
        if (!node) {
            ThrowWrongKind(id, T::KindName);
        }
        return node;
    }

    /// Null when the key is missing.
    template <class T = Node>
    std::shared_ptr<T> FindNode(const std::string& id) const {
        return Contains(id) ? GetNode<T>(id) : nullptr;
    }

    // These take the id by value, since it may be the `Id` of the very child that they detach.
    void SetNode(std::string id, NodePtr node);
    void RemoveNode(std::string id);

    bool IsNull(const std::string& id) const;
    void SetNull(const std::string& id);

    std::shared_ptr<DictionaryNode> GetDictionary(const std::string& id) const { return GetNode<DictionaryNode>(id); }
    std::shared_ptr<DictionaryNode> SetDictionary(const std::string& id);
    std::shared_ptr<ListNode> GetList(const std::string& id) const { return GetNode<ListNode>(id); }
    std::shared_ptr<ListNode> SetList(const std::string& id);

    template <NodeValue T>
    T GetValue(const std::string& id) const {
        std::optional<T> value = ValueNode<T>::Read(*At(id));
        if (!value) {
            ThrowWrongKind(id, ValueNode<T>::KindName);
        }
        return std::move(*value);
    }

    /// The default stands in for a missing key only, not for a null.
    template <NodeValue T>
    T GetValue(const std::string& id, const T& defaultValue) const {
        return Contains(id) ? GetValue<T>(id) : defaultValue;
    }

    template <NodeValue T>
    void SetValue(const std::string& id, T value) {
        if (auto* present = dynamic_cast<ValueNode<T>*>(FindNode(id).get())) {
            present->SetValue(std::move(value));
        } else {
            SetNode(id, MakeValueNode(std::move(value)));
        }
    }

    bool GetBool(const std::string& id) const { return GetValue<bool>(id); }
    int GetInt(const std::string& id) const { return GetValue<int>(id); }
    std::int64_t GetLong(const std::string& id) const { return GetValue<std::int64_t>(id); }
    float GetFloat(const std::string& id) const { return GetValue<float>(id); }
    std::string GetString(const std::string& id) const { return GetValue<std::string>(id); }
    bool GetBool(const std::string& id, bool defaultValue) const { return GetValue(id, defaultValue); }
    int GetInt(const std::string& id, int defaultValue) const { return GetValue(id, defaultValue); }
    std::int64_t GetLong(const std::string& id, std::int64_t defaultValue) const { return GetValue(id, defaultValue); }
    float GetFloat(const std::string& id, float defaultValue) const { return GetValue(id, defaultValue); }
    std::string GetString(const std::string& id, const std::string& defaultValue) const {
        return GetValue(id, defaultValue);
    }
    void SetBool(const std::string& id, bool value) { SetValue(id, value); }
    void SetInt(const std::string& id, int value) { SetValue(id, value); }
    void SetLong(const std::string& id, std::int64_t value) { SetValue(id, value); }
    void SetFloat(const std::string& id, float value) { SetValue(id, value); }
    void SetString(const std::string& id, std::string value) { SetValue(id, std::move(value)); }

private:
    const NodePtr& At(const std::string& id) const;
    void Detach(const std::string& id);
    [[noreturn]] void ThrowWrongKind(const std::string& id, std::string_view wantedKind) const;

    OrderedMap<std::string, NodePtr> _nodes;
};

}

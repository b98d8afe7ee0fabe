/*
 * Implements the tree's links: containers hold their children through shared pointers, and each
 * child points back to its parent with a plain pointer. Storing a node first checks it, then
 * releases the former occupant and sets the new parent. Removal and destruction clear the back
 * pointers, since a child may outlive its container.
 */
#include "Core/Synchronization/Node.h"

#include "Engine/Base/Log.h"
#include "Engine/Strings/Parse.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Synchronization {
namespace {

std::string SecondParentMessage(const Node& node) {
    return "Node " + node.Id() + " already has a parent.";
}

}

void Node::CheckChild(const Node* child) const {
    if (!child) {
        throw NullReferenceError("Trying to add a null node.");
    }
    // The walk begins with this node and climbs to the root. If A holds B, adding A to B meets A
    // on the second step and throws, which prevents an ownership cycle.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == child) {
            throw InvalidOperationError("Trying to add a node to itself.");
        }
    }
}

std::optional<float> ReadNonFiniteFloat(const Node& node) {
    const std::optional<std::string> text = ValueNode<std::string>::Read(node);
    // Only these three exact spellings count, so the string "1.5" is not read as a number. If the
    // node holds no string, the comparisons are false and `text` is never dereferenced.
    return text == "NaN" || text == "Infinity" || text == "-Infinity" ? TryParse<float>(*text) : std::nullopt;
}

void ThrowNodeCast(const NodePtr& node, std::string_view wantedKind) {
    throw InvalidCastError(fmt::format("Unable to cast node '{}' of kind '{}' to the expected '{}'.",
                                       Required(node).Id(), node->GetKindName(), wantedKind));
}

ListNode::~ListNode() {
    for (const NodePtr& child : _nodes) {
        // A child that was later stored elsewhere points to its newer parent, and that link must
        // survive the end of this list.
        if (child->_parent == this) {
            child->_parent = nullptr;
        }
    }
}

void ListNode::SetNode(int index, NodePtr node) {
    Node& former = *At(index);
    // Checked before anything changes, so a refused node leaves the list as it was.
    CheckChild(node.get());
    // Released before `Attach`, so storing a node again at its own index logs no second parent and
    // ends with the right link.
    former._parent = nullptr;
    Attach(*node);
    _nodes[index] = std::move(node);
}

void ListNode::AddNode(NodePtr node) {
    CheckChild(node.get());
    Attach(*node);
    _nodes.push_back(std::move(node));
}

void ListNode::RemoveNode(int index) {
    if (!Contains(index)) {
        throw ArgumentOutOfRangeError("index");
    }
    _nodes[index]->_parent = nullptr;
    _nodes.erase(_nodes.begin() + index);
}

bool ListNode::IsNull(int index) const {
    return dynamic_cast<const NullNode*>(At(index).get()) != nullptr;
}

void ListNode::SetNull(int index) {
    // An existing null node is kept rather than replaced; an index outside the list throws from
    // `IsNull`.
    if (!IsNull(index)) {
        SetNode(index, std::make_shared<NullNode>());
    }
}

void ListNode::AddNull() {
    AddNode(std::make_shared<NullNode>());
}

std::shared_ptr<DictionaryNode> ListNode::GetDictionary(int index) const {
    return GetNode<DictionaryNode>(index);
}

std::shared_ptr<DictionaryNode> ListNode::SetDictionary(int index) {
    auto dictionary = std::make_shared<DictionaryNode>();
    SetNode(index, dictionary);
    return dictionary;
}

std::shared_ptr<DictionaryNode> ListNode::AddDictionary() {
    auto dictionary = std::make_shared<DictionaryNode>();
    AddNode(dictionary);
    return dictionary;
}

std::shared_ptr<ListNode> ListNode::SetList(int index) {
    auto list = std::make_shared<ListNode>();
    SetNode(index, list);
    return list;
}

std::shared_ptr<ListNode> ListNode::AddList() {
    auto list = std::make_shared<ListNode>();
    AddNode(list);
    return list;
}

const NodePtr& ListNode::At(int index) const {
    if (!Contains(index)) {
        throw IndexOutOfRangeError(fmt::format("Index {} is out of range.", index));
    }
    return _nodes[index];
}

void ListNode::Attach(Node& child) {
    // A second parent is only logged. The child then points to this list, while the former
    // container still holds it.
    if (child._parent) {
        Log::Info(SecondParentMessage(child));
    }
    child._parent = this;
}

void ListNode::ThrowWrongKind(int index, std::string_view wantedKind) const {
    throw InvalidOperationError(
        fmt::format("Invalid node type at {}. The requiested type is '{}' but the node is '{}'.", index, wantedKind,
                    At(index)->GetKindName()));
}

DictionaryNode::~DictionaryNode() {
    for (const auto& [id, child] : _nodes) {
        if (child->_parent == this) {
            child->_parent = nullptr;
        }
    }
}

void DictionaryNode::SetNode(std::string id, NodePtr node) {
    CheckChild(node.get());
    // The former occupant is detached first. Storing the same node again under its own id
    // therefore finds no parent and logs no error.
    Detach(id);
    _nodes.Set(id, node);
    if (node->_parent) {
        Log::Error(SecondParentMessage(*node));
    }
    node->_parent = this;
    // Moved last, because `id` is still needed for the lookup and the map above.
    node->_id = std::move(id);
}

void DictionaryNode::RemoveNode(std::string id) {
    Detach(id);
    _nodes.Remove(id);
}

bool DictionaryNode::IsNull(const std::string& id) const {
    // A missing key throws from `At` instead of counting as null.
    return dynamic_cast<const NullNode*>(At(id).get()) != nullptr;
}

void DictionaryNode::SetNull(const std::string& id) {
    SetNode(id, std::make_shared<NullNode>());
}

std::shared_ptr<DictionaryNode> DictionaryNode::SetDictionary(const std::string& id) {
    auto dictionary = std::make_shared<DictionaryNode>();
    SetNode(id, dictionary);
    return dictionary;
}

std::shared_ptr<ListNode> DictionaryNode::SetList(const std::string& id) {
    auto list = std::make_shared<ListNode>();
    SetNode(id, list);
    return list;
}

const NodePtr& DictionaryNode::At(const std::string& id) const {
    const NodePtr* child = _nodes.Find(id);
    if (!child) {
        throw KeyNotFoundError("The value with id '" + id + "' doesn't exist.");
    }
    return *child;
}

// Clears the child's parent and id but leaves its map entry, which the caller must then replace or
// remove. A missing id does nothing.
void DictionaryNode::Detach(const std::string& id) {
    if (const NodePtr* child = _nodes.Find(id)) {
        (*child)->_parent = nullptr;
        (*child)->_id.clear();
    }
}

void DictionaryNode::ThrowWrongKind(const std::string& id, std::string_view wantedKind) const {
    throw InvalidOperationError(
        fmt::format("The node with id '{}' is '{}' but accessed as '{}'.", id, At(id)->GetKindName(), wantedKind));
}

}

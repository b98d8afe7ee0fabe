#include "Core/Synchronization/State.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Synchronization {
namespace {

std::string_view StateTypeName(const Node& node) {
    return dynamic_cast<const ListNode*>(&node) ? "List" : "Dictionary";
}

}

State::State(std::shared_ptr<DictionaryNode> root) : _root(std::move(root)), _levels{{.node = _root, .isHeld = true}} {
    Required(_root);
}

void State::SyncBool(Id id, bool& value) {
    SyncEntry(Key(id), value, SyncForms::Plain<bool>());
}

void State::SyncBool(Id id, bool& value, bool defaultValue) {
    SyncObject(id, value, defaultValue, SyncForms::Plain<bool>());
}

void State::SyncBoolElement(bool& value) {
    SyncValueElement(value);
}

void State::SyncInt(Id id, int& value) {
    SyncEntry(Key(id), value, SyncForms::Plain<int>());
}

void State::SyncInt(Id id, int& value, int defaultValue) {
    SyncObject(id, value, defaultValue, SyncForms::Plain<int>());
}

void State::SyncIntElement(int& value) {
    SyncValueElement(value);
}

void State::SyncFloat(Id id, float& value) {
    SyncEntry(Key(id), value, SyncForms::Plain<float>());
}

void State::SyncFloat(Id id, float& value, float defaultValue) {
    SyncObject(id, value, defaultValue, SyncForms::Plain<float>());
}

void State::SyncFloatElement(float& value) {
    SyncValueElement(value);
}

void State::SyncString(Id id, std::string& value) {
    SyncEntry(Key(id), value, SyncForms::Plain<std::string>());
}

void State::SyncString(Id id, std::string& value, const std::string& defaultValue) {
    SyncObject(id, value, defaultValue, SyncForms::Plain<std::string>());
}

void State::SyncStringElement(std::string& value) {
    SyncValueElement(value);
}

void State::SyncString(Id id, std::optional<std::string>& value) {
    const Slot slot = Key(id);
    if (!IsLoading() && !value) {
        throw ArgumentNullError("value", "Null value is not supported.");
    }
    if (!IsLoading()) {
        Store(slot, MakeValueNode(*value));
    } else if (Find(slot)) {
        value = CurrentDictionary()->GetString(id);
    }
}

void State::SyncString(Id id, std::optional<std::string>& value, const std::optional<std::string>& defaultValue) {
    const Slot slot = Key(id);
    if (IsLoading() && !Find(slot)) {
        value = defaultValue;
    } else if (IsLoading() || value != defaultValue) {
        SyncString(id, value);
    }
}

DictionaryNode* State::CurrentDictionary() const {
    return dynamic_cast<DictionaryNode*>(_levels.back().node.get());
}

ListNode* State::CurrentList() const {
    return dynamic_cast<ListNode*>(_levels.back().node.get());
}

State::Slot State::Key(Id id) const {
    CheckCurrentKind(Kind::Dictionary);
    _levels.back().lastId = id;
    return {.id = &id};
}

State::Slot State::Element() const {
    CheckCurrentKind(Kind::List);
    Level& current = _levels.back();
    current.lastId.reset();
    current.lastPosition = current.position;
    return {.position = current.position};
}

std::string State::FieldAtFault() const {
    return _fieldAtFault.value_or(FieldPath());
}

std::string State::FieldPath() const {
    std::string path;
    for (const Level& level : _levels) {
        if (level.kind == Kind::List) {
            path += fmt::format("[{}]", level.lastPosition);
        } else if (level.lastId) {
            path += path.empty() ? *level.lastId : "." + *level.lastId;
        }
    }
    return path;
}

NodePtr State::Find(Slot slot) const {
    if (const DictionaryNode* dictionary = CurrentDictionary()) {
        return dictionary->FindNode(*slot.id);
    }
    const ListNode* list = CurrentList();
    return list && list->Contains(slot.position) ? list->GetNode(slot.position) : nullptr;
}

void State::Pass(Slot slot) {
    _levels.back().position = slot.position + 1;
}

void State::Store(Slot slot, NodePtr node) {
    if (slot.id) {
        CurrentDictionary()->SetNode(*slot.id, std::move(node));
    } else {
        CurrentList()->AddNode(std::move(node));
    }
}

bool State::Probe(Slot slot, Kind kind) const {
    if (!IsLoading()) {
        return true;
    }
    const NodePtr node = Find(slot);
    const bool isOfKind = kind == Kind::List ? dynamic_cast<const ListNode*>(node.get()) != nullptr
                                             : dynamic_cast<const DictionaryNode*>(node.get()) != nullptr;
    if (node && !isOfKind) {
        Fail(slot.id ? fmt::format(" Invalid object node with id {}.", *slot.id)
                     : fmt::format(" Invalid object node at index: {}.", slot.position));
    }
    return node != nullptr;
}

bool State::IsSavedAsNull(Slot slot) const {
    const NodePtr node = Find(slot);
    return dynamic_cast<const NullNode*>(node.get()) != nullptr;
}

void State::Open(Slot slot, Kind kind) {
    NodePtr node = Enter(slot, kind);
    Pass(slot);
    _levels.push_back({.node = std::move(node), .kind = kind});
}

void State::End(Kind kind, Kind parentKind) {
    CheckCurrentKind(kind);
    if (_levels.back().isHeld || _levels[_levels.size() - 2].kind != parentKind) {
        ThrowContainerMethodsPairingException();
    }
    _levels.pop_back();
}

void State::CloseDownTo(std::size_t depth) {
    _levels.resize(depth);
}

const Node& State::CurrentNode() const {
    auto level = _levels.rbegin();
    while (!level->node) {
        ++level;
    }
    return *level->node;
}

void State::CheckCurrentKind(Kind kind) const {
    if (_levels.back().kind != kind) {
        Fail(
            fmt::format("Invalid method type. Method is not supported by the {} state.", StateTypeName(CurrentNode())));
    }
}

void State::CheckNotNull(bool isNull) const {
    if (isNull) {
        Fail("Synchronized argument can't be null.");
    }
}

void State::Fail(std::string_view problem) const {
    throw InvalidOperationError(
        fmt::format("[{}: '{}'] {}", StateTypeName(CurrentNode()), CurrentNode().Id(), problem));
}

void State::ThrowContainerMethodsPairingException() {
    throw InvalidOperationError(
        "Invalid call of EndList/EndListElement/EndDictionary/EndDictionaryElement. Method calls of "
        "BeginList/BeginListElement/BeginDictionary/BeginDictionaryElement are not properly paired with method calls "
        "of "
        "EndList/EndListElement/EndDictionary/EndDictionaryElement.");
}

}

#pragma once

#include "Core/Synchronization/ISynchronizable.h"
#include "Core/Synchronization/SyncForms.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

/// The cursor that a `Sync` routine hands its fields to. A `SerializationState` writes them into a node tree and a
/// `DeserializationState` reads them from one; the routine cannot tell which.
///
///     state.SyncInt("moves", _moves, 20);                          // left out when 20, and 20 when missing
///     state.SyncObject("timer", _timer);                           // an object that syncs its own fields
///     state.SyncObject("origin", _origin, Vector2IntSynchronizer());
///     state.SyncObjectList("rules", _rules, _ruleFactory);
///
/// Loading never needs the data to be complete: a field whose key is missing keeps its content or takes its default.
///
/// Operations with an id work inside a dictionary, the `Element` ones inside a list. A `form` is an `ISynchronizer`, an
/// `ISynchronizationFactory`, or a creator: a function that returns a new, empty object. Objects and forms may be given
/// directly or by any handle. Where null must differ from empty, a string or a container of values may be optional.
/// An operation that fails leaves the cursor where it found it.
class State {
public:
    using Id = const std::string&;

    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    void BeginDictionary(Id id) { Open(Key(id), Kind::Dictionary); }
    void EndDictionary() { End(Kind::Dictionary, Kind::Dictionary); }
    void BeginList(Id id) { Open(Key(id), Kind::List); }
    void EndList() { End(Kind::List, Kind::Dictionary); }
    void BeginDictionaryElement() { Open(Element(), Kind::Dictionary); }
    void EndDictionaryElement() { End(Kind::Dictionary, Kind::List); }
    void BeginListElement() { Open(Element(), Kind::List); }
    void EndListElement() { End(Kind::List, Kind::List); }

    void SyncBool(Id id, bool& value);
    void SyncInt(Id id, int& value);
    void SyncFloat(Id id, float& value);
    void SyncString(Id id, std::string& value);
    void SyncBool(Id id, bool& value, bool defaultValue);
    void SyncInt(Id id, int& value, int defaultValue);
    void SyncFloat(Id id, float& value, float defaultValue);
    void SyncString(Id id, std::string& value, const std::string& defaultValue);
    void SyncBoolElement(bool& value);
    void SyncIntElement(int& value);
    void SyncFloatElement(float& value);
    void SyncStringElement(std::string& value);
    void SyncString(Id id, std::optional<std::string>& value);
    void SyncString(Id id, std::optional<std::string>& value, const std::optional<std::string>& defaultValue);

    template <NodeValue T>
    void SyncValueElement(T& value) {
        SyncEntry(Element(), value, SyncForms::Plain<T>());
    }
    void SyncValueElement(auto& value, auto&& synchronizer) { SyncEntry(Element(), value, synchronizer); }

    // With `canResize`, loading gives the container the saved size and keys; without, it fills the places it has.
    void SyncBoolList(Id id, auto& list, bool canResize) { SyncValueList<bool>(Key(id), list, canResize); }
    void SyncIntList(Id id, auto& list, bool canResize) { SyncValueList<int>(Key(id), list, canResize); }
    void SyncFloatList(Id id, auto& list, bool canResize) { SyncValueList<float>(Key(id), list, canResize); }
    void SyncStringList(Id id, auto& list, bool canResize) { SyncValueList<std::string>(Key(id), list, canResize); }
    void SyncBoolArray(Id id, auto& array, bool canResize) { SyncValueList<bool>(Key(id), array, canResize); }
    void SyncIntArray(Id id, auto& array, bool canResize) { SyncValueList<int>(Key(id), array, canResize); }
    void SyncFloatArray(Id id, auto& array, bool canResize) { SyncValueList<float>(Key(id), array, canResize); }
    void SyncStringArray(Id id, auto& array, bool canResize) { SyncValueList<std::string>(Key(id), array, canResize); }
    void SyncBoolDictionary(Id id, auto& map, bool canResize) { SyncValueMap<bool>(Key(id), map, canResize); }
    void SyncIntDictionary(Id id, auto& map, bool canResize) { SyncValueMap<int>(Key(id), map, canResize); }
    void SyncFloatDictionary(Id id, auto& map, bool canResize) { SyncValueMap<float>(Key(id), map, canResize); }
    void SyncStringDictionary(Id id, auto& map, bool canResize) { SyncValueMap<std::string>(Key(id), map, canResize); }

    void SyncBoolListElement(auto& list, bool canResize) { SyncValueList<bool>(Element(), list, canResize); }
    void SyncIntListElement(auto& list, bool canResize) { SyncValueList<int>(Element(), list, canResize); }
    void SyncFloatListElement(auto& list, bool canResize) { SyncValueList<float>(Element(), list, canResize); }
    void SyncStringListElement(auto& list, bool canResize) { SyncValueList<std::string>(Element(), list, canResize); }
    void SyncBoolArrayElement(auto& array, bool canResize) { SyncValueList<bool>(Element(), array, canResize); }
    void SyncIntArrayElement(auto& array, bool canResize) { SyncValueList<int>(Element(), array, canResize); }
    void SyncFloatArrayElement(auto& array, bool canResize) { SyncValueList<float>(Element(), array, canResize); }
    void SyncStringArrayElement(auto& array, bool canResize) {
        SyncValueList<std::string>(Element(), array, canResize);
    }
    void SyncBoolDictionaryElement(auto& map, bool canResize) { SyncValueMap<bool>(Element(), map, canResize); }
    void SyncIntDictionaryElement(auto& map, bool canResize) { SyncValueMap<int>(Element(), map, canResize); }
    void SyncFloatDictionaryElement(auto& map, bool canResize) { SyncValueMap<float>(Element(), map, canResize); }
    void SyncStringDictionaryElement(auto& map, bool canResize) {
        SyncValueMap<std::string>(Element(), map, canResize);
    }

    void SyncBoolCollection(Id id, auto& values) { SyncCollection(Key(id), values, SyncForms::Plain<bool>()); }
    void SyncIntCollection(Id id, auto& values) { SyncCollection(Key(id), values, SyncForms::Plain<int>()); }
    void SyncFloatCollection(Id id, auto& values) { SyncCollection(Key(id), values, SyncForms::Plain<float>()); }
    void SyncStringCollection(Id id, auto& values) { SyncCollection(Key(id), values, SyncForms::Plain<std::string>()); }

    // Without a form, the objects must exist and are synced where they are; containers keep their size and keys.
    void SyncObject(Id id, auto&& object) { SyncEntry(Key(id), object, SyncForms::InPlace()); }
    void SyncObjectList(Id id, auto&& objects) { SyncListInPlace(Key(id), objects); }
    void SyncObjectArray(Id id, auto&& objects) { SyncListInPlace(Key(id), objects); }
    void SyncObjectDictionary(Id id, auto& objects) { SyncMapInPlace(Key(id), objects); }
    void SyncObjectElement(auto&& object) { SyncEntry(Element(), object, SyncForms::InPlace()); }
    void SyncObjectListElement(auto&& objects) { SyncListInPlace(Element(), objects); }
    void SyncObjectArrayElement(auto&& objects) { SyncListInPlace(Element(), objects); }
    void SyncObjectDictionaryElement(auto& objects) { SyncMapInPlace(Element(), objects); }

    // With a form, loading replaces the value, or everything in the container.
    void SyncObject(Id id, auto& value, auto&& form) { SyncEntry(Key(id), value, form); }
    void SyncObjectList(Id id, auto& list, auto&& form) { SyncList(Key(id), list, form); }
    void SyncObjectArray(Id id, auto& array, auto&& form) { SyncList(Key(id), array, form); }
    void SyncObjectCollection(Id id, auto& collection, auto&& form) { SyncCollection(Key(id), collection, form); }
    void SyncObjectDictionary(Id id, auto& map, auto&& form) { SyncMap(Key(id), map, TextKeySynchronizer(), form); }
    void SyncObjectDictionary(Id id, auto& map, auto&& keys, auto&& form) { SyncMap(Key(id), map, keys, form); }
    void SyncObjectElement(auto& value, auto&& form) { SyncEntry(Element(), value, form); }
    void SyncObjectListElement(auto& list, auto&& form) { SyncList(Element(), list, form); }
    void SyncObjectArrayElement(auto& array, auto&& form) { SyncList(Element(), array, form); }
    void SyncObjectCollectionElement(auto& collection, auto&& form) { SyncCollection(Element(), collection, form); }
    void SyncObjectDictionaryElement(auto& map, auto&& form) { SyncMap(Element(), map, TextKeySynchronizer(), form); }

    /// A value equal to the default is left out, and a missing one takes the default.
    template <class T>
    void SyncObject(Id id, T& value, const std::type_identity_t<T>& defaultValue, auto&& synchronizer);

    /// The field that the first failed operation failed at, as a path from the root ("rules[0].Object.Stage"); while
    /// none has failed, the field of the last operation.
    std::string FieldAtFault() const;

protected:
    enum class Kind { Dictionary, List };

    /// Where one operation's node is or goes: under an id, or else at a position of the current list.
    struct Slot {
        const std::string* id = nullptr;
        int position = 0;
    };

    explicit State(std::shared_ptr<DictionaryNode> root);

    const std::shared_ptr<DictionaryNode>& Root() const { return _root; }
    // Null when the cursor is in the other kind of container, or in an imaginary one.
    DictionaryNode* CurrentDictionary() const;
    ListNode* CurrentList() const;

private:
    /// An open container. One that the data lacks is imaginary: it has no node, and every read in it finds nothing.
    struct Level {
        NodePtr node;
        Kind kind = Kind::Dictionary;
        int position = 0;
        /// An operation opened it, so a routine's own End may not close it.
        bool isHeld = false;
        /// The slot of the last operation in it, which is the way into the container open below it.
        std::optional<std::string> lastId;
        int lastPosition = 0;
    };

    virtual bool IsLoading() const = 0;
    /// The container to move into; null for an imaginary one.
    virtual NodePtr Enter(Slot slot, Kind kind) = 0;

    Slot Key(Id id) const;
    Slot Element() const;
    /// The saved node, or null when it is missing. For loading only.
    NodePtr Find(Slot slot) const;
    /// Moves past the slot.
    void Pass(Slot slot);
    void Store(Slot slot, NodePtr node);
    /// Whether there is anything to sync; throws if the saved node is not a container of that kind.
    bool Probe(Slot slot, Kind kind) const;
    bool IsSavedAsNull(Slot slot) const;

    void Open(Slot slot, Kind kind);
    void End(Kind kind, Kind parentKind);
    void CloseDownTo(std::size_t depth);
    void Within(Slot slot, Kind kind, auto&& body);

    const Node& CurrentNode() const;
    void CheckCurrentKind(Kind kind) const;
    void CheckNotNull(bool isNull) const;
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] static void ThrowContainerMethodsPairingException();

    template <class T, class V>
    void SyncEntry(Slot slot, T& value, SyncForms::Plain<V> form);
    template <class T>
    void SyncEntry(Slot slot, T& object, SyncForms::InPlace form);
    template <class T, class Form>
    void SyncEntry(Slot slot, T& value, Form& form) requires(!std::is_empty_v<Form> || std::invocable<Form&>);
    template <class T, class V>
    void SyncWith(Slot slot, T& value, ISynchronizer<V>& synchronizer);
    template <class T, class V>
    void SyncWith(Slot slot, T& object, ISynchronizationFactory<V>& factory);
    template <class T>
    void SyncWith(Slot slot, T& object, std::invocable auto& creator);

    void SyncValueContainer(Slot slot, Kind kind, auto& container, bool canResize, auto&& syncContent);
    template <class V>
    void SyncValueList(Slot slot, auto& list, bool canResize);
    template <class V>
    void SyncValueMap(Slot slot, auto& map, bool canResize);

    void SyncListInPlace(Slot slot, auto& objects);
    void SyncMapInPlace(Slot slot, auto& objects);
    void SyncList(Slot slot, auto& list, auto&& form);
    void SyncCollection(Slot slot, auto& collection, auto&& form);
    void SyncMap(Slot slot, auto& map, auto&& keys, auto&& form);

    template <class List>
    void SyncElements(List& list, auto&& form, bool canResize);
    template <class Map, class Keys>
    void SyncMembers(Map& map, Keys& keys, auto&& form);

    std::string FieldPath() const;

    std::shared_ptr<DictionaryNode> _root;
    /// Mutable so that finding a slot can note it, for the path of a failure.
    mutable std::vector<Level> _levels;
    std::optional<std::string> _fieldAtFault;
};

}

#include "Core/Synchronization/StateTemplates.h"

/*
 * Gives each object an id made of a slot and a generation, and answers type questions about it.
 * The constructor takes a slot and the destructor returns it with a new generation, so ids kept
 * elsewhere stop matching. Ids read the slots through a static pointer that the table keeps
 * current.
 */
#include "Engine/Base/Object.h"

#include "Engine/Types/TypeInfo.h"

#include <vector>

namespace Kestrane::Engine {

/// The slots behind every `ObjectId`. Slot 0 is never given out, so that an empty id needs no test of its own.
class ObjectTable {
public:
    static ObjectTable& Instance() {
        // Never destroyed: objects in static storage may outlive any other static.
        static auto* table = new ObjectTable;
        return *table;
    }

    ObjectId Add(Object* object) {
        ObjectId id;
        if (_freeSlots.empty()) {
            id._index = static_cast<std::uint32_t>(_slots.size());
            _slots.emplace_back();
            // Growing the vector may move its storage, so the pointer that ids read through is set
            // again.
            ObjectId::_slots = _slots.data();
        } else {
            id._index = _freeSlots.back();
            _freeSlots.pop_back();
        }
        _slots[id._index].object = object;
        id._generation = _slots[id._index].generation;
        return id;
    }

    void Remove(ObjectId id) {
        // When the tenant {5, 1} is freed, slot 5 moves to generation 2: the old id no longer
        // matches, and the next tenant gets {5, 2}.
        _slots[id._index] = {.object = nullptr, .generation = id._generation + 1, .isDestroyed = false};
        _freeSlots.push_back(id._index);
    }

    int NextInstanceId() { return ++_lastInstanceId; }
    // Slot 0 holds no object, so 10 slots with 3 free make 6.
    int Count() const { return static_cast<int>(_slots.size() - _freeSlots.size()) - 1; }

    static ObjectId::Slot noSlot;

private:
    std::vector<ObjectId::Slot> _slots{1};
    std::vector<std::uint32_t> _freeSlots;
    int _lastInstanceId = 0;
};

constinit ObjectId::Slot ObjectTable::noSlot{};
// Lets an empty id be tested before the table exists: its generation 0 differs from this slot's 1.
constinit ObjectId::Slot* ObjectId::_slots = &ObjectTable::noSlot;

Object::Object()
    : _identity(ObjectTable::Instance().Add(this)), _instanceId(ObjectTable::Instance().NextInstanceId()) {}

Object::Object(const Object& /*other*/) : Object() {}

Object::~Object() {
    // Runs after the derived destructors, so the id still finds the object during them.
    ObjectTable::Instance().Remove(_identity);
}

const TypeInfo& Object::GetType() const {
    // Compared on every call, because a constructor that asks sees a base class.
    if (!_type || &_type->Rtti() != &typeid(*this)) {
        _type = &TypeTable::Obtain(typeid(*this));
    }
    return *_type;
}

std::string Object::ToString() const {
    return GetType().Name();
}

int Object::LiveCount() {
    return ObjectTable::Instance().Count();
}

void Object::MarkDestroyed() {
    // The generation stays as it is, so Find works until the destructor runs.
    ObjectId::_slots[_identity._index].isDestroyed = true;
}

int NextCastIndex() {
    static int count = 0;
    return count++;
}

void* CastObject(const Object& object, int castIndex, const TypeSeed& target) {
    return object.GetType().Downcast(const_cast<Object&>(object), castIndex, target);
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string fullName = FullTypeName(type);
    std::string name;
    for (std::size_t at = 0; at < fullName.size();) {
        // A namespace is dropped only where a name can begin: at the start, after '<' or after a
        // space. Any "::" left over joins nested names, so "Outer::Inner" becomes "Outer.Inner".
        if (const std::size_t length = NamespaceLength(std::string_view(fullName).substr(at));
            length > 0 && (name.empty() || name.back() == '<' || name.back() == ' ')) {
            at += length;
        }
        if (fullName.compare(at, 2, "::") == 0) {
            name += '.';
            at += 2;
        } else if (at < fullName.size()) {
            name += fullName[at++];
        }
    }
    return name;
}

void ThrowNullReference(const std::type_info& pointerType, bool wasFreed) {
    std::string name = ShortTypeName(pointerType);
    // Required passes the pointer's type, so the trailing '*' comes off.
    name.pop_back();
    throw NullReferenceError(wasFreed ? "The " + name + " has been destroyed but is still being used."
                                      : "A reference to " + name + " is empty.");
}

}

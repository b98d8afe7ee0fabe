/*
 * Keeps one TypeInfo per C++ type in process-wide tables and answers questions about it: bases,
 * fields, methods, events and casts. Obtain makes an entry on first request, and the type's
 * describe function waits until Described() is called, so types can refer to each other before
 * either is described. Lookups go from a type to its bases, and field lookups pass the object
 * pointer through each base's upcast so that offsets count from the right subobject. Register puts
 * a factory and a unique name on the same entry.
 */
#include "Engine/Types/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace Kestrane::Engine {
namespace {

// A cast slot starts as UnknownCast and becomes ImpossibleCast once the cast has been tried and
// failed. Both lie at the very bottom of the range, where no real offset inside an object falls.
constexpr std::int32_t UnknownCast = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t ImpossibleCast = UnknownCast + 1;

struct TypeEntries {
    // Owns the entries. Its nodes stay put when the map grows, so the pointers in the other two
    // maps and the references handed out remain valid.
    std::unordered_map<std::type_index, TypeInfo> byRtti;
    // One type can have several type_info objects, for example across shared libraries, so several
    // addresses may lead to one entry.
    std::unordered_map<const std::type_info*, TypeInfo*> byAddress;
    // Sorted, which gives All() its order. std::less<> lets Find search with a string_view without
    // building a string.
    std::map<std::string, const TypeInfo*, std::less<>> registered;
};

TypeEntries& Entries() {
    // Never destroyed: types register during static initialisation and are asked about until the very end.
    static auto* entries = new TypeEntries;
    return *entries;
}

}

std::string FullTypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence free as the deleter. On failure the
    // result is null and the mangled name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

// For "Kestrane::Core::Runtime::Saves::SaveSystem" the two prefixes take 10 and 15 characters, the
// next ':' is at 30, and the result is 32, just before "SaveSystem".
std::size_t NamespaceLength(std::string_view fullName) {
    std::size_t length = 0;
    const auto skip = [&](std::string_view prefix) {
        const bool found = fullName.substr(length).starts_with(prefix);
        length += found ? prefix.size() : 0;
        return found;
    };
    if (skip("Kestrane::")) {
        // Under a layer comes the component's namespace, then the type.
        if (!skip("Engine::") && (skip("Core::Runtime::") || skip("Match3::Runtime::") || skip("Game::Runtime::"))) {
            // A ':' found first means that the component's namespace ends there. If '<' comes
            // first, this is already a template type, and any colons further on belong to its
            // arguments.
            const std::size_t end = fullName.find_first_of(":<,>(", length);
            if (end != std::string_view::npos && fullName[end] == ':') {
                length = end + 2;
            }
        }
        skip("Tests::");
    } else if (skip("std::")) {
        skip("__cxx11::");
    }
    skip("(anonymous namespace)::");
    return length;
}

bool MethodInfo::Accepts(std::span<const Variant> arguments) const {
    // The comparison also fails when the counts differ, so a call with too few or too many
    // arguments is refused.
    return std::ranges::equal(parameters, arguments, [](const ParameterInfo& parameter, const Variant& argument) {
        return parameter.accepts(argument);
    });
}

TypeInfo::TypeInfo(const std::type_info& rtti) : _rtti(&rtti), _name(ShortTypeName(rtti)) {
    const std::string fullName = FullTypeName(rtti);
    // Every non-zero length ends in "::", which is cut off here. At zero the subtraction would
    // wrap around, so the namespace stays empty.
    if (const std::size_t length = NamespaceLength(fullName); length > 0) {
        _namespace = fullName.substr(0, length - 2);
        for (std::size_t at = _namespace.find("::"); at != std::string::npos; at = _namespace.find("::")) {
            _namespace.replace(at, 2, 1, '.');
        }
    }
}

const TypeInfo::Description& TypeInfo::Described() const {
    // The pointer is cleared before the call, so a describe function that asks about its own type
    // sees what is filled in so far instead of recursing without end.
    if (auto* describe = std::exchange(_describe, nullptr)) {
        describe(const_cast<TypeInfo&>(*this));
    }
    return _description;
}

const TypeInfo* TypeInfo::Base() const {
    for (const BaseInfo& base : Described().bases) {
        // Object itself is passed over, as are interfaces; the first remaining base in listed
        // order wins.
        if (!base.type->IsInterface() && base.type->Rtti() != typeid(Object)) {
            return base.type;
        }
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Lineage() const {
    std::vector<const TypeInfo*> lineage{this};
    // Interfaces go first, then classes. For bases listed as {B, I}, where B implements J, the
    // result is this type, I, B, J.
    for (const bool interfaces : {true, false}) {
        for (const BaseInfo& base : Described().bases) {
            if (base.type->IsInterface() != interfaces) {
                continue;
            }
            for (const TypeInfo* type : base.type->Lineage()) {
                // A type reached along two paths keeps its first position.
                if (std::ranges::find(lineage, type) == lineage.end()) {
                    lineage.push_back(type);
                }
            }
        }
    }
    return lineage;
}

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
    std::vector<const TypeInfo*> interfaces = Lineage();
    // Lineage starts with the type itself, which has to go even when it is an interface.
    std::erase_if(interfaces, [this](const TypeInfo* type) { return type == this || !type->IsInterface(); });
    return interfaces;
}

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
    // The walk uses described bases, so a type without a description is assignable to itself
    // alone. IsInstance does not have this limit, because it can ask the seed.
    return this == &other || std::ranges::any_of(Described().bases, [&other](const BaseInfo& base) {
               return base.type->IsAssignableTo(other);
           });
}

bool TypeInfo::IsInstance(const Object* object) const {
    // The exact type is compared first as the cheap case. The seed's downcast then covers derived
    // objects; without a seed only the exact type counts.
    return object && (object->GetType() == *this || (_seed && _seed->downcast(const_cast<Object*>(object))));
}

std::shared_ptr<Object> TypeInfo::Create() const {
    if (!_create) {
        throw InvalidOperationError("A " + _name + " cannot be created: the type is abstract or not registered.");
    }
    return _create();
}

std::vector<const TypeInfo*> TypeInfo::RequiredComponents() const {
    std::vector<const TypeInfo*> required;
    // The type's own requirements come first, then those up the chain of Base(). Duplicates are
    // kept, and interfaces add nothing because Base() skips them.
    for (const TypeInfo* type = this; type; type = type->Base()) {
        std::ranges::copy(type->Described().requiredComponents, std::back_inserter(required));
    }
    return required;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // Null stands for the object, as only the description is wanted. An upcast can therefore be
    // handed null.
    const std::optional<BoundField> field = BindField(nullptr, name);
    return field ? field->info : nullptr;
}

std::optional<BoundField> TypeInfo::BindField(void* self, std::string_view name) const {
    // Own fields are tried before the bases', so a field hides a base's field of the same name.
    for (const FieldInfo& field : Described().fields) {
        if (field.name == name) {
            return BoundField{&field, self ? static_cast<std::byte*>(self) + field.offset : nullptr};
        }
    }
    for (const BaseInfo& base : _description.bases) {
        // A base may start at another address than the whole object. With the base 16 bytes in and
        // its field at offset 8, the field is found at self + 24.
        if (auto field = base.type->BindField(base.upcast(self), name)) {
            return field;
        }
    }
    return std::nullopt;
}

std::vector<BoundField> TypeInfo::BindFields(void* self) const {
    std::vector<BoundField> fields;
    fields.reserve(16);
    CollectFields(self, fields);
    return fields;
}

void TypeInfo::CollectFields(void* self, std::vector<BoundField>& fields) const {
    for (const BaseInfo& base : Described().bases) {
        base.type->CollectFields(base.upcast(self), fields);
    }
    for (const FieldInfo& field : _description.fields) {
        // Unlike in BindField, self must point at a real object here.
        fields.push_back({&field, static_cast<std::byte*>(self) + field.offset});
    }
}

std::vector<const MethodInfo*> TypeInfo::FindMethods(std::string_view name, MethodKind kind) const {
    std::vector<const MethodInfo*> methods;
    // Methods of the type come before those of its bases and do not hide them, so all overloads
    // are returned and the caller has to choose among them.
    for (const TypeInfo* type : Lineage()) {
        for (const MethodInfo& method : type->Described().methods) {
            if (method.name == name && method.kind == kind) {
                methods.push_back(&method);
            }
        }
    }
    return methods;
}

const EventInfo* TypeInfo::FindEvent(std::string_view name) const {
    for (const TypeInfo* type : Lineage()) {
        for (const EventInfo& event : type->Described().events) {
            if (event.name == name) {
                return &event;
            }
        }
    }
    return nullptr;
}

// Remembers, per cast index, how far the target lies from the Object part. This works because all
// objects of one exact type share a layout, so the object must be of exactly this type and an
// index must always mean the same target. If the first cast lands 16 bytes in, later ones just add
// 16.
void* TypeInfo::Downcast(Object& object, int castIndex, const TypeSeed& target) const {
    const auto index = static_cast<std::size_t>(castIndex);
    if (index >= _castOffsets.size()) {
        _castOffsets.resize(index + 1, UnknownCast);
    }
    auto* start = reinterpret_cast<std::byte*>(&object);
    // Taken only after the resize, which may move the slots.
    std::int32_t& offset = _castOffsets[index];
    if (offset == UnknownCast) {
        auto* result = static_cast<std::byte*>(target.downcast(&object));
        offset = result ? static_cast<std::int32_t>(result - start) : ImpossibleCast;
    }
    return offset == ImpossibleCast ? nullptr : start + offset;
}

TypeInfo& TypeTable::Obtain(const std::type_info& rtti) {
    // Hashing a type means hashing its name, so the address is tried first.
    TypeInfo*& type = Entries().byAddress[&rtti];
    if (!type) {
        // The entry is built in place, since a TypeInfo cannot be copied. If the type is already
        // known under another address, that entry is found and reused.
        type = &Entries().byRtti.try_emplace(rtti, rtti).first->second;
    }
    return *type;
}

TypeInfo& TypeTable::Obtain(const Traits& traits) {
    TypeInfo& type = Obtain(*traits.rtti);
    // An entry made from its type_info alone has no seed yet, so the traits are added now.
    if (!type._seed) {
        type._seed = traits.seed;
        type._isInterface = traits.isInterface;
        type._describe = traits.describe;
    }
    return type;
}

bool TypeTable::Register(const Traits& traits, std::shared_ptr<Object> (*create)()) {
    TypeInfo& type = Obtain(traits);
    type._describe = traits.describe;
    type._create = create;
    // An existing name keeps its entry, so a different pointer here means a second type with that
    // name. Registering the same type again passes.
    if (Entries().registered.try_emplace(type.Name(), &type).first->second != &type) {
        throw InvalidOperationError("Two types are registered under the name " + type.Name() + ".");
    }
    return true;
}

const TypeInfo* TypeTable::Find(std::string_view name) {
    const auto found = Entries().registered.find(name);
    return found == Entries().registered.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeTable::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& entry : Entries().registered) {
        types.push_back(entry.second);
    }
    return types;
}

std::optional<BoundField> BindField(Object& object, std::string_view name) {
    // The cast to void* gives the start of the whole object, from which the type's offsets count.
    // The Object part may lie elsewhere in it under multiple inheritance.
    return object.GetType().BindField(dynamic_cast<void*>(&object), name);
}

}

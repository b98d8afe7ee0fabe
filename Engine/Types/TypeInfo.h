#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Types/Variant.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Kestrane::Engine {

class CloneMap;
class ContentValue;

/// What can be done with a field without knowing its type.
struct ValueOperations {
    const std::type_info* rtti;
    void (*read)(void* value, const ContentValue& content);
    void (*copy)(void* to, const void* from, const CloneMap& clones);
    /// A list gives a `std::vector<Variant>`.
    Variant (*get)(const void* value);
    void (*set)(void* value, const Variant& from);
};

struct FieldInfo {
    std::string_view name;
    std::ptrdiff_t offset = 0;
    const ValueOperations* operations = nullptr;
    /// Set by content and copied into clones, as opposed to state that is merely reachable by name.
    bool isSerialized = true;

    bool IsPublic() const { return !name.starts_with('_'); }
};

/// One field of one object.
struct BoundField {
    const FieldInfo* info = nullptr;
    void* address = nullptr;

    Variant Get() const { return info->operations->get(address); }
    void Set(const Variant& value) const { info->operations->set(address, value); }

    /// The field itself if its type is exactly `T`, else null.
    template <class T>
    T* As() const {
        return *info->operations->rtti == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

struct ParameterInfo {
    /// For a handle, the class or interface it points at.
    const std::type_info* rtti;
    bool (*accepts)(const Variant& argument);
    Variant (*read)(const ContentValue& content);
};

enum class MethodKind { Instance, Static, Property };

struct MethodInfo {
    std::string_view name;
    MethodKind kind = MethodKind::Instance;
    std::vector<ParameterInfo> parameters;
    Delegate<Variant(Object*, std::span<const Variant>)> call;

    bool Accepts(std::span<const Variant> arguments) const;
};

/// An event reachable by name. The handler is an `Action` of the event's own arguments.
struct EventInfo {
    std::string_view name;
    Action<Object*, const Variant&> add;
    Action<Object*, const Variant&> remove;
};

/// One entry of the type table. A type's `Describe` fills it, the first time that anyone asks.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& rtti);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    bool operator==(const TypeInfo& other) const { return this == &other; }

    const std::type_info& Rtti() const { return *_rtti; }
    /// "MatchSystem", "Reward.Instance", "IPresenter<Level>".
    const std::string& Name() const { return _name; }
    /// "Kestrane.Core.Runtime.Saves"; empty outside any namespace.
    const std::string& Namespace() const { return _namespace; }

    bool IsInterface() const { return _isInterface; }
    /// Null for an interface, and for a class directly under `Object`.
    const TypeInfo* Base() const;
    /// Its own interfaces in listed order, each followed by those it extends, then its base's; each once.
    std::vector<const TypeInfo*> Interfaces() const;
    /// The same type, or one of its bases or interfaces.
    bool IsAssignableTo(const TypeInfo& other) const;
    /// Whether `object` is one, which also holds for classes that nobody has described.
    bool IsInstance(const Object* object) const;

    bool CanCreate() const { return _create != nullptr; }
    /// A default-constructed object; throws `InvalidOperationError` for an abstract or unregistered type.
    std::shared_ptr<Object> Create() const;
    /// The components that must sit on the same object, its bases' included.
    std::vector<const TypeInfo*> RequiredComponents() const;

    // Members are looked for in the type, then in its bases. `self` points at an object of exactly this type.
    const FieldInfo* FindField(std::string_view name) const;
    std::optional<BoundField> BindField(void* self, std::string_view name) const;
    /// Every field, the bases' first.
    std::vector<BoundField> BindFields(void* self) const;
    std::vector<const MethodInfo*> FindMethods(std::string_view name, MethodKind kind = MethodKind::Instance) const;
    const EventInfo* FindEvent(std::string_view name) const;

    void* Downcast(Object& object, int castIndex, const TypeSeed& target) const;

private:
    template <class T>
    friend class Type;
    friend class TypeTable;

    struct BaseInfo {
        const TypeInfo* type;
        void* (*upcast)(void* self);
    };

    struct Description {
        std::vector<BaseInfo> bases;
        std::vector<FieldInfo> fields;
        std::vector<MethodInfo> methods;
        std::vector<EventInfo> events;
        std::vector<const TypeInfo*> requiredComponents;
    };

    const Description& Described() const;
    void CollectFields(void* self, std::vector<BoundField>& fields) const;
    /// This type, then its bases and interfaces depth first; each once.
    std::vector<const TypeInfo*> Lineage() const;

    const std::type_info* _rtti;
    std::string _name;
    std::string _namespace;
    bool _isInterface = false;
    const TypeSeed* _seed = nullptr;
    std::shared_ptr<Object> (*_create)() = nullptr;
    mutable void (*_describe)(TypeInfo& type) = nullptr;
    Description _description;
    mutable std::vector<std::int32_t> _castOffsets;
};

/// Every type that has been registered or asked about.
class TypeTable {
public:
    struct Traits {
        const std::type_info* rtti;
        const TypeSeed* seed;
        bool isInterface;
        void (*describe)(TypeInfo& type);
    };

    static TypeInfo& Obtain(const std::type_info& rtti);
    static TypeInfo& Obtain(const Traits& traits);
    static bool Register(const Traits& traits, std::shared_ptr<Object> (*create)());

    /// A registered type by its `Name`; null when there is none.
    static const TypeInfo* Find(std::string_view name);
    /// The registered types, by name.
    static std::vector<const TypeInfo*> All();
};

/// A field of `object` by name, if its type describes one.
std::optional<BoundField> BindField(Object& object, std::string_view name);

std::string FullTypeName(const std::type_info& type);
/// How much of the start of a full type name is namespaces, their last "::" included.
std::size_t NamespaceLength(std::string_view fullName);

template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

template <class T>
void DescribeType(TypeInfo& info) {
    Type<T> type(info);
    T::Describe(type);
}

template <class T>
TypeTable::Traits TraitsOf() {
    TypeTable::Traits traits{&typeid(T), nullptr, std::is_polymorphic_v<T> && !std::is_base_of_v<Object, T>, nullptr};
    if constexpr (std::is_polymorphic_v<T>) {
        traits.seed = &SeedOf<T>;
    }
    if constexpr (Described<T>) {
        traits.describe = &DescribeType<T>;
    }
    return traits;
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = TypeTable::Obtain(TraitsOf<T>());
    return type;
}

}

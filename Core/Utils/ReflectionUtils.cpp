/*
 * Finds types, methods, events and fields by name in the type table and acts through the
 * descriptions it gets. Type questions walk the chain of `Base()`; object searches resolve the
 * type first and then filter what the scene manager returns. Field reads go through `FindField`
 * for its errors and `BindField` for the value. A type or object that is not found gives null or
 * nothing, whereas a missing event or field throws, and so does a missing method unless the call
 * is silent.
 */
#include "Core/Utils/ReflectionUtils.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Utils {

namespace {

// `List<int>` becomes `List`. Without a '<', `find` returns npos and `substr` keeps the whole
// name.
std::string_view WithoutTemplateArguments(std::string_view typeName) {
    return typeName.substr(0, typeName.find('<'));
}

/// Whether each of the method's parameters is that of `other`, or derives from it.
bool IsAtLeastAsSpecific(const MethodInfo& method, const MethodInfo& other) {
    // Parameter lists of different lengths are not equal, so neither method counts as more
    // specific. A parameter of type `Object` is matched by anything, without asking the type
    // table.
    return std::ranges::equal(method.parameters, other.parameters, [](const ParameterInfo& a, const ParameterInfo& b) {
        return *b.rtti == typeid(Object) || TypeTable::Obtain(*a.rtti).IsAssignableTo(TypeTable::Obtain(*b.rtti));
    });
}

}

std::vector<const TypeInfo*> ReflectionUtils::GetParentTypes(const TypeInfo* type) {
    std::vector<const TypeInfo*> parents;
    // A null type gives an empty list.
    for (const TypeInfo* parent = type ? type->Base() : nullptr; parent; parent = parent->Base()) {
        parents.push_back(parent);
    }
    return parents;
}

std::vector<const TypeInfo*> ReflectionUtils::EnumerateTypeHierarchy(const TypeInfo& self) {
    // A type's interfaces take in those of its bases, so the bases add nothing but themselves.
    std::vector<const TypeInfo*> types{&self};
    std::ranges::copy(self.Interfaces(), std::back_inserter(types));
    std::ranges::copy(GetParentTypes(&self), std::back_inserter(types));
    return types;
}

const TypeInfo* ReflectionUtils::FindParent(const TypeInfo& self, const TypeInfo& parentType) {
    for (const TypeInfo* parent : GetParentTypes(&self)) {
        // Only the part before the template arguments is compared, so a search for `Base<int>`
        // also finds `Base<float>`. The search starts above `self`, which is not itself a
        // candidate.
        if (WithoutTemplateArguments(parent->Name()) == WithoutTemplateArguments(parentType.Name())) {
            return parent;
        }
    }
    return nullptr;
}

const TypeInfo* ReflectionUtils::FindTypeInAssemblies(std::string_view typeName, std::string_view nameSpace) {
    const TypeInfo* type = TypeTable::Find(typeName);
    // The table is searched by the bare name, so a type found in another namespace counts as not
    // found.
    return type && type->Namespace() == nameSpace ? type : nullptr;
}

std::optional<std::vector<Ref<Object>>> ReflectionUtils::FindObjectsOfTypeByName(std::string_view typeName,
                                                                                 std::string_view nameSpace) {
    const TypeInfo* type = FindTypeInAssemblies(typeName, nameSpace);
    if (!type) {
        return std::nullopt;
    }
    // The type is known only at run time, so everything is fetched and then filtered by
    // `IsInstance`, which makes the cost grow with all the objects found and not just the matching
    // ones.
    std::vector<Ref<Object>> objects = SceneManager::FindAll<Object>();
    std::erase_if(objects, [&](const Ref<Object>& object) { return !type->IsInstance(object.Get()); });
    return objects;
}

Ref<Object> ReflectionUtils::FindObjectOfTypeByName(std::string_view typeName, std::string_view nameSpace) {
    const auto objects = FindObjectsOfTypeByName(typeName, nameSpace);
    // An unknown type and a type without objects both end as null here; `FindObjectsOfTypeByName`
    // tells them apart.
    return objects && !objects->empty() ? objects->front() : nullptr;
}

Variant ReflectionUtils::InvokeMethod(const TypeInfo& type, Object* callee, std::string_view methodName,
                                      MethodKind kind, bool silent, const Arguments& parameters) {
    const MethodInfo* best = nullptr;
    for (const MethodInfo* method : type.FindMethods(methodName, kind)) {
        // A later overload takes over unless the current best is at least as specific. For a
        // component argument, `f(Component)` replaces `f(Object)` if it comes second and stays if
        // it comes first. Between identical parameter lists the earlier one stays.
        if (method->Accepts(parameters) && (!best || !IsAtLeastAsSpecific(*best, *method))) {
            best = method;
        }
    }
    if (!best && !silent) {
        throw ArgumentError(fmt::format("Method '{}' doesn't exist", methodName), "methodName");
    }
    // A silent miss returns a null variant, which `ResultAs` turns into a default value. `callee`
    // is null for static methods.
    return best ? best->call(callee, parameters) : Variant();
}

const EventInfo& ReflectionUtils::FindEvent(const TypeInfo& type, std::string_view eventName) {
    if (const EventInfo* event = type.FindEvent(eventName)) {
        return *event;
    }
    throw ArgumentError(fmt::format("Event {} doesn't exist in the type {}", eventName, type.Name()), "eventName");
}

void ReflectionUtils::AddEventHandlerAOT(const EventInfo& self, Object& target, const Variant& handler) {
    self.add(&target, handler);
}

void ReflectionUtils::RemoveEventHandlerAOT(const EventInfo& self, Object& target, const Variant& handler) {
    self.remove(&target, handler);
}

const FieldInfo& ReflectionUtils::FindField(const Object* target, std::string_view fieldName) {
    // Must come before `GetType`, which needs an object.
    if (!target) {
        throw ArgumentNullError("target", "The assignment target cannot be null.");
    }
    return FindField(target->GetType(), fieldName);
}

const FieldInfo& ReflectionUtils::FindField(const TypeInfo& type, std::string_view fieldName) {
    if (fieldName.empty()) {
        throw ArgumentError("The field name cannot be null or empty.", "fieldName");
    }
    if (const FieldInfo* field = type.FindField(fieldName)) {
        return *field;
    }
    throw Error(fmt::format("Field '{}' not found in type hierarchy.", fieldName));
}

Variant ReflectionUtils::GetValue(Object* source, std::string_view fieldName) {
    // `FindField` runs first so that an unknown name throws an error that names the field, before
    // the binding is unwrapped.
    return source ? BindField(*source, FindField(source, fieldName).name).value().Get() : Variant();
}

Variant ReflectionUtils::GetArrayValueAt(Object* source, std::string_view fieldName, int index) {
    const Variant value = GetValue(source, fieldName);
    // A null source or a null field value ends here, so the error below can call
    // `source->ToString()`.
    if (value.IsNull()) {
        return {};
    }
    if (!value.Is<Arguments>()) {
        throw ArgumentError(
            fmt::format("Field '{}' in the object '{}' is not IEnumerable.", fieldName, source->ToString()));
    }
    const auto items = value.As<Arguments>();
    // The signed size keeps the comparison signed; index -1 gives null like one past the end.
    return index >= 0 && index < std::ssize(items) ? items[index] : Variant();
}

void ReflectionUtils::SetSerializedField(Object& object, std::string_view field, const Variant& value) {
    const std::optional<BoundField> bound = BindField(object, field);
    // The binding is tested first because the other tests read through it. A public field is
    // refused with the same error as a missing one.
    if (!bound || bound->info->IsPublic() || !bound->info->isSerialized) {
        throw ArgumentError(
            fmt::format("The field '{}' of the object {} doesn't exist or doesn't have Field attribute.", field,
                        object.ToString()));
    }
    bound->Set(value);
}

}

#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Utils {

/// Questions about types, and calls and fields by name, answered from the type table.
class ReflectionUtils {
public:
    using Arguments = std::vector<Variant>;

    /// The base classes, nearest first, without `Object`.
    static std::vector<const TypeInfo*> GetParentTypes(const TypeInfo* type);
    /// The type, its interfaces, then its base classes; each once.
    static std::vector<const TypeInfo*> EnumerateTypeHierarchy(const TypeInfo& self);
    /// The nearest base with the same name as `parentType`, template arguments aside.
    static const TypeInfo* FindParent(const TypeInfo& self, const TypeInfo& parentType);

    /// Interfaces do not count.
    template <class T, class TBase>
    static constexpr bool IsSubclassOrEqual() {
        return std::is_same_v<T, TBase> || (std::is_base_of_v<TBase, T> && std::is_base_of_v<Object, TBase>);
    }

    /// An empty `nameSpace` means outside any.
    static const TypeInfo* FindTypeInAssemblies(std::string_view typeName, std::string_view nameSpace);
    /// The components of that type on active objects; nothing if there is no such type.
    static std::optional<std::vector<Ref<Object>>> FindObjectsOfTypeByName(std::string_view typeName,
                                                                           std::string_view nameSpace);
    static Ref<Object> FindObjectOfTypeByName(std::string_view typeName, std::string_view nameSpace);

    // A missing method is an `ArgumentError` unless `silent`. An error inside the method always reaches the caller.
    template <class TResult = void>
    static TResult Invoke(Object& callee, std::string_view methodName, bool silent, const Arguments& parameters = {}) {
        return Invoke<TResult>(callee.GetType(), callee, methodName, silent, parameters);
    }

    template <class TResult = void>
    static TResult Invoke(const TypeInfo& calleeType, Object& callee, std::string_view methodName, bool silent,
                          const Arguments& parameters = {}) {
        return ResultAs<TResult>(
            InvokeMethod(calleeType, &callee, methodName, MethodKind::Instance, silent, parameters));
    }

    template <class T, class TResult = void>
    static TResult StaticInvoke(std::string_view methodName, bool silent, const Arguments& parameters = {}) {
        return StaticInvoke<TResult>(TypeOf<T>(), methodName, silent, parameters);
    }

    template <class TResult = void>
    static TResult StaticInvoke(const TypeInfo& calleeType, std::string_view methodName, bool silent,
                                const Arguments& parameters = {}) {
        return ResultAs<TResult>(InvokeMethod(calleeType, nullptr, methodName, MethodKind::Static, silent, parameters));
    }

    /// Calls the most specific overload that accepts the parameters.
    static Variant InvokeMethod(const TypeInfo& type, Object* callee, std::string_view methodName, MethodKind kind,
                                bool silent, const Arguments& parameters);

    /// Throws `ArgumentError` if there is none.
    static const EventInfo& FindEvent(const TypeInfo& type, std::string_view eventName);
    static void AddEventHandlerAOT(const EventInfo& self, Object& target, const Variant& handler);
    static void RemoveEventHandlerAOT(const EventInfo& self, Object& target, const Variant& handler);

    static const FieldInfo& FindField(const Object* target, std::string_view fieldName);
    static const FieldInfo& FindField(const TypeInfo& type, std::string_view fieldName);
    static Variant GetValue(Object* source, std::string_view fieldName);
    /// Null when the list has no such element.
    static Variant GetArrayValueAt(Object* source, std::string_view fieldName, int index);

    template <class T>
    static T GetPropertyValue(Object& source, std::string_view propertyName) {
        return ResultAs<T>(InvokeMethod(source.GetType(), &source, propertyName, MethodKind::Property, false, {}));
    }

    /// Writes only a private field that content could set.
    static void SetSerializedField(Object& object, std::string_view field, const Variant& value);

private:
    template <class T>
    static T ResultAs([[maybe_unused]] const Variant& result) {
        if constexpr (!std::is_void_v<T>) {
            return result.IsNull() ? T{} : result.As<T>();
        }
    }
};

}

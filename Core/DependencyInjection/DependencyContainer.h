#pragma once

#include "Engine/Engine.h"

#include <typeindex>
#include <unordered_map>

namespace Kestrane::Core::Runtime::inline DependencyInjection {

class BaseBinding;

/// Tells bindings of one type apart. No id is not the same as an empty one.
using BindingId = std::optional<std::string>;

/// How a contract is handed out: an asset or a plain class by `shared_ptr`, a component or an interface by `Ref`, and
/// anything else (a list) by value.
template <class T>
using Resolved = std::conditional_t<
    std::is_polymorphic_v<T>,
    std::conditional_t<std::is_base_of_v<Object, T> && !std::is_base_of_v<SceneObject, T>, std::shared_ptr<T>, Ref<T>>,
    T>;

/// A context's services by exact contract type and id. The first binding wins; then the parents are asked, depth first.
class DependencyContainer final : public Object {
public:
    explicit DependencyContainer(std::vector<std::shared_ptr<DependencyContainer>> parentContexts = {});

    void AddBinding(const std::type_info& contract, std::shared_ptr<BaseBinding> binding);
    void InitBindings();

    /// Throws `InvalidOperationError` when nothing is bound. A binding of nothing is an answer.
    template <class T>
    Resolved<T> Resolve(const BindingId& id = {}) const {
        return Unwrap<Resolved<T>>(Resolve(typeid(T), id));
    }

    template <class T>
    Resolved<T> ResolveOptional(const BindingId& id = {}) const {
        return Unwrap<Resolved<T>>(ResolveOptional(typeid(T), id));
    }

    Variant Resolve(const std::type_info& contract, const BindingId& id = {}) const;
    Variant ResolveOptional(const std::type_info& contract, const BindingId& id = {}) const;

    /// Injects one object, if it is injectable. Its errors reach the caller.
    void Inject(Ref<Object> object);
    /// Injects every component of a hierarchy, inactive ones included. Their errors are logged.
    void InjectGameObject(Ref<GameObject> gameObject);

private:
    template <class Handle>
    static Handle Unwrap(const Variant& value) {
        return IsNothing(value) ? Handle{} : value.As<Handle>();
    }

    /// Null, or an object that has been freed.
    static bool IsNothing(const Variant& value);
    BaseBinding* FindBinding(const std::type_info& contract, const BindingId& id) const;

    std::unordered_map<std::type_index, std::vector<std::shared_ptr<BaseBinding>>> _bindings;
    std::vector<std::shared_ptr<BaseBinding>> _bindingsInOrder;
    std::vector<std::shared_ptr<DependencyContainer>> _parentContexts;
};

}

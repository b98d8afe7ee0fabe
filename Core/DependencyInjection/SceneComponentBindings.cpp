/*
 * Resolves components by searching the hierarchy under a context's root objects. Both bindings
 * share one search: the single one takes the first match and throws if there is none, while the
 * list one accepts an empty result.
 */
#include "Core/DependencyInjection/SceneComponentBindings.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline DependencyInjection {

Variant SceneComponentBinding::GetInstance() {
    const std::vector<Ref<Object>> components = FindComponents();
    if (components.empty()) {
        throw InvalidOperationError(fmt::format("[IoC] Component of type '{}' is not found for context '{}'",
                                                ShortTypeName(*_type.rtti), _context->ToString()));
    }
    return components.front();
}

std::vector<Ref<Object>> SceneComponentBinding::FindComponents() const {
    std::vector<Ref<Object>> found;
    // Results follow the order of the roots, which decides the component that `GetInstance`
    // returns. Destroyed roots are skipped.
    for (const Ref<GameObject>& root : _context->RootObjects()) {
        if (root) {
            // Everything is fetched as `Object` and filtered by `downcast`, because the wanted
            // type is known only at run time.
            std::ranges::copy_if(root->GetComponentsInChildren<Object>(Inactive::Include), std::back_inserter(found),
                                 [&](const Ref<Object>& component) { return _type.downcast(&*component) != nullptr; });
        }
    }
    return found;
}

}

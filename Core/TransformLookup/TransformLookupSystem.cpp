/*
 * Asks the registered contexts one after another for an id and returns the first transform found,
 * or null.
 */
#include "Core/TransformLookup/TransformLookupSystem.h"

#include "Core/TransformLookup/TransformLookupContextRegistrator.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {

KESTRANE_TYPE(TransformLookupSystem, BaseBehaviour);

void TransformLookupSystem::Unregister(Ref<TransformLookupContextRegistrator> context) {
    // An unknown context is ignored. `erase` keeps the order of the rest, which decides who wins
    // when two scenes publish one id.
    if (const auto found = std::ranges::find(_contexts, context); found != _contexts.end()) {
        _contexts.erase(found);
    }
}

Ref<Transform> TransformLookupSystem::FindTransform(const std::shared_ptr<TransformLookupId>& id) const {
    for (const Ref<TransformLookupContextRegistrator>& context : _contexts) {
        if (const Ref<Transform> found = context->FindTransform(id)) {
            return found;
        }
    }
    return nullptr;
}

}

/*
 * Hands out the shared "Unknown" id and numbers the scene contexts.
 */
#include "Core/DependencyInjection/ContextId.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline DependencyInjection {

namespace {

struct ContextIds {
    std::shared_ptr<ContextId> unknown = std::make_shared<ContextId>("Unknown");
    int nextSceneIndex = 0;
};

}

std::shared_ptr<ContextId> ContextId::Unknown() {
    return Services::Get<ContextIds>().unknown;
}

// One counter serves all names: loading "Meta" twice and then "Battle" gives "Meta[0]", "Meta[1]"
// and "Battle[2]".
SceneContextId::SceneContextId(const Scene& scene)
    : ContextId(fmt::format("{}[{}]", scene.Name(), Services::Get<ContextIds>().nextSceneIndex++)) {}

}

/*
 * Switches components on and off and remembers which ones were marked as temporary. The marks live
 * in one shared set, outside the components themselves.
 */
#include "Core/Extensions/ComponentExtensions.h"

#include "Engine/Collections/OrderedSet.h"

namespace Kestrane::Core::Runtime::inline Extensions {

namespace {

struct TempComponents {
    OrderedSet<Ref<Component>> components;
};

}

void ComponentExtensions::SetEnabled(Ref<Component> self, bool isEnabled) {
    // Tested first, so that a transform never reaches the `SetEnabled` call below.
    if (self.As<Transform>()) {
        Log::Error("Component " + self->Name() + " has no \"enabled\" property", self.Get());
    } else {
        self->SetEnabled(isEnabled);
    }
}

bool ComponentExtensions::IsTempComponent(Ref<Component> self) {
    return Services::Get<TempComponents>().components.Contains(self);
}

void ComponentExtensions::MarkAsTemp(Ref<Component> self) {
    OrderedSet<Ref<Component>>& components = Services::Get<TempComponents>().components;
    // Destroyed components are purged on each marking, which keeps the set from growing without
    // end.
    components.RemoveWhere([](const Ref<Component>& component) { return !component; });
    components.Add(self);
}

}

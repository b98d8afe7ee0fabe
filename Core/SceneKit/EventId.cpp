/*
 * Registers the type with its one described field, the event's name.
 */
#include "Core/SceneKit/EventId.h"

namespace Kestrane::Core::Runtime::inline SceneKit {

KESTRANE_TYPE(EventId);

void EventId::Describe(Type<EventId>& type) {
    type.Is<BaseScriptableObject>().Field("_eventName", &EventId::_eventName);
}

}

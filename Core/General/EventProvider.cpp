/*
 * Registers the raising method and the event by name, the event being one without arguments.
 */
#include "Core/General/EventProvider.h"

namespace Kestrane::Core::Runtime::inline General {

KESTRANE_TYPE(EventProvider);

void EventProvider::Describe(Type<EventProvider>& type) {
    type.Is<BaseBehaviour>()
        .Method("FireEvent", &EventProvider::FireEvent)
        .NamedEvent("EventFired", &EventProvider::EventFired);
}

}

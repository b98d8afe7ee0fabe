#pragma once

#include "Core/Base/BaseScriptableObject.h"

namespace Kestrane::Core::Runtime::inline SceneKit {

/// Names an event of a state machine.
class EventId final : public BaseScriptableObject {
public:
    static void Describe(Type<EventId>& type);

    const std::string& EventName() const { return _eventName; }

private:
    std::string _eventName;
};

}

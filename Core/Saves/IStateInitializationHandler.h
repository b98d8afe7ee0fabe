#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Core::Runtime::inline Saves {

/// A save group's member that wants to know when the group has loaded, whether or not there was a file.
class IStateInitializationHandler {
public:
    virtual ~IStateInitializationHandler() = default;
    virtual void OnStateInitialized() = 0;
};

}

#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline General {

/// Times anything from anywhere while chasing a stall. It reports as an error, so that it is not left in by accident.
class StaticWatches {
public:
    static void Start(int id, std::string message);
    /// Reports every watch that was ever started under this id.
    static void Stop(int id);
};

}

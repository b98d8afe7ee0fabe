#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline General {

enum class CustomLogType { Log, Warning, Error };

/// Where a build with a verbose log would write it. This one has none.
class Logger {
public:
    static void Log(CustomLogType /*type*/, std::string_view /*prefix*/, std::string_view /*message*/,
                    const Object* /*context*/ = nullptr) {}
};

}

#pragma once

#include "Engine/Collections/OrderedMap.h"
#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Utils {

/// Reads the switches of a batch tool's command line: `-quit -level=3 /name="x"`.
class ExecutionUtils {
public:
    using Switches = OrderedMap<std::string, std::string>;

    /// Those after `fullMethodName`, or all if it is not there.
    static Switches ParseMethodCommandLineArguments(std::string_view fullMethodName);
    /// A switch without a value gets an empty one. One given twice throws `ArgumentError`.
    static Switches ParseArguments(std::string_view args);
};

}

#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Utils {

/// Where an error was made. Catch or cast to this to read it.
struct AttachedCallStack {
    std::string stackTrace;
};

class StackTraceUtils {
public:
    /// One frame a line, starting `framesToSkip` above the caller.
    static std::string GetStackTrace(int framesToSkip);

    /// The same error, still of its own type, carrying the caller's stack.
    template <class TError>
    static auto AttachCallStack(const TError& error) {
        struct TracedError : TError, AttachedCallStack {
            TracedError(const TError& original, std::string trace)
                : TError(original), AttachedCallStack{std::move(trace)} {}
        };
        return TracedError(error, GetStackTrace(1));
    }
};

}

/*
 * Captures the call stack and joins the frames left after skipping.
 */
#include "Core/Utils/StackTraceUtils.h"

#include "Engine/Device/CallStack.h"

namespace Kestrane::Core::Runtime::inline Utils {

std::string StackTraceUtils::GetStackTrace(int framesToSkip) {
    const std::vector<std::string> frames = CaptureCallStack();
    std::string text;
    // The extra 1 leaves out this function's own frame; a negative skip counts as 0.
    for (std::size_t i = std::max(framesToSkip, 0) + 1U; i < frames.size(); ++i) {
        text += frames[i] + "\n";
    }
    return text;
}

}

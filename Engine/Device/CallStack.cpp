/*
 * Describes the current call stack through the system's backtrace functions, up to 127 callers
 * deep.
 */
#include "Engine/Device/CallStack.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace Kestrane::Engine {

std::vector<std::string> CaptureCallStack() {
    std::array<void*, 128> addresses{};
    const int count = backtrace(addresses.data(), static_cast<int>(addresses.size()));
    // The names share one allocated block, so a single `free` releases them all.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(addresses.data(), count), &std::free);
    if (!names || count == 0) {
        return {};
    }
    // Entry 0 is this function itself and is left out.
    return {names.get() + 1, names.get() + count};
}

}

/*
 * Turns each logging call into one entry, echoes it to standard error if that is on, then raises
 * it to the listeners. The level helpers and Exception all go through Write.
 */
#include "Engine/Base/Log.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>

namespace Kestrane::Engine {
namespace {

bool echoToStandardError = true;

}

void Log::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}

void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}

void Log::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void Log::Exception(const std::exception& error, const Object* context) {
    // For a polymorphic reference typeid gives the thrown class, not std::exception.
    Write(LogLevel::Exception, ShortTypeName(typeid(error)) + ": " + error.what(), context);
}

Event<const LogEntry&>& Log::Written() {
    // Built on first use, so code that logs during static initialization finds it ready.
    static Event<const LogEntry&> written;
    return written;
}

void Log::SetEcho(bool echo) {
    echoToStandardError = echo;
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    const LogEntry entry{level, std::string(message), context ? context->ToString() : std::string()};
    if (echoToStandardError) {
        // Indexed by the value of LogLevel, so the order must match the enum: Warning is 1,
        // "warning".
        static constexpr std::array LevelNames{"info", "warning", "error", "exception"};
        const std::string line = fmt::format("[{}] {}{}\n", LevelNames[static_cast<std::size_t>(level)], message,
                                             context ? " <" + entry.context + ">" : "");
        // A log that cannot be written must not stop the game, so the result is ignored.
        (void)std::fputs(line.c_str(), stderr);
    }
    // Comes after the echo, so a listener that throws cannot suppress the line.
    Written().Raise(entry);
}

}

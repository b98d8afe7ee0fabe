#pragma once

#include "Engine/Base/Event.h"

#include <string>
#include <string_view>

namespace Kestrane::Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    /// The text of the object that the entry is about, if any.
    std::string context;
};

/// The game's log. It goes to standard error, and to whoever listens.
class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    /// Logs "Type: message".
    static void Exception(const std::exception& error, const Object* context = nullptr);

    /// Runs game code; an exception that leaves it is logged with `context`. Returns whether none did.
    template <class F>
    static bool Guard(const Object* context, F&& body) {
        try {
            body();
            return true;
        } catch (const std::exception& error) {
            Exception(error, context);
            return false;
        }
    }

    static Event<const LogEntry&>& Written();
    /// Whether entries also go to standard error.
    static void SetEcho(bool echo);

private:
    static void Write(LogLevel level, std::string_view message, const Object* context);
};

}

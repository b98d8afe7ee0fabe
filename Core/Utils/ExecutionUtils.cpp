/*
 * Turns a command line into pairs of name and value by joining the arguments into one string and
 * running a pattern over it.
 */
#include "Core/Utils/ExecutionUtils.h"

#include "Engine/Strings/Regex.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Utils {

ExecutionUtils::Switches ExecutionUtils::ParseMethodCommandLineArguments(std::string_view fullMethodName) {
    const std::vector<std::string>& arguments = Application::Settings().commandLine;
    const auto method = std::ranges::find(arguments, fullMethodName);
    const auto first = method == arguments.end() ? arguments.begin() : method + 1;
    return ParseArguments(fmt::format("{}", fmt::join(first, arguments.end(), " ")));
}

ExecutionUtils::Switches ExecutionUtils::ParseArguments(std::string_view args) {
    // `-quit -level=3` gives `quit` with an empty value and `level` with 3. The prefix is a
    // lookbehind, so it can still see the space that the match of the preceding value has
    // consumed.
    const Regex pattern(R"re((?<=^[-/]|\s[-/])(?<name>\w+)(?:="?(?<value>.*?)"?(?:$|\s))?)re");
    Switches switches;
    for (const RegexMatch& match : pattern.Matches(args)) {
        switches.Add(match.Group("name"), match.Group("value"));
    }
    return switches;
}

}

/*
 * Sets up a session from the command line and plays a script on it, read from a file or from
 * standard input. RunScript passes the commands to one interpreter in order and prints an answer
 * for each. The exit code reports whether all commands succeeded without the game logging an
 * error.
 */
#include "Engine/Strings/Strings.h"
#include "Engine/Window/Window.h"
#include "Tools/Playtest/Interpreter.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

using namespace Kestrane;
using namespace Kestrane::Playtest;

namespace {

bool RunScript(SessionSettings settings, std::istream& script) {
    Interpreter interpreter(std::move(settings));
    for (std::string line; std::getline(script, line);) {
        // Blank lines and those starting with '#' get no answer, so answers match commands, not
        // lines.
        if (const std::string_view command = Strings::Trim(line); !command.empty() && !command.starts_with('#')) {
            // Flushed per answer, so a program at the other end of a pipe can read it before
            // sending its next command.
            std::cout << interpreter.Execute(command) << '\n' << std::flush;
        }
    }
    // Quits before asking for the result, so that errors logged during the shutdown count too.
    interpreter.GetSession().Quit();
    return interpreter.HasSucceeded();
}

}

int main(int argc, char** argv) try {
    SessionSettings settings;
    std::string size = "540x960";
    std::string scriptPath;

    CLI::App options("Plays Kestrane on a simulated clock: a command a line in, a line of JSON out.",
                     "kestrane-playtest");
    options.add_option("--data-dir", settings.dataFolder, "Where saves live")->type_name("DIR")->required();
    options.add_option("--seed", settings.seed, "Decides all that is left to chance")->type_name("N");
    options.add_flag("--render", settings.isRendering, "Also draw, offscreen");
    options.add_option("--size", size, "The screen's size (default: 540x960)")->type_name("WxH");
    options.add_flag("--cheats", settings.areCheatsAllowed, "Let the debug panel open");
    options.add_option("--content-url", settings.contentUrl, "Where to download further content from")
        ->type_name("URL");
    options.add_option("--frame-seconds", settings.frameSeconds, "The length of a frame (default: 1/60)")
        ->check(CLI::Range(0.001, 1.0));
    options.add_option("SCRIPT", scriptPath, "The commands (default: standard input)")->check(CLI::ExistingFile);
    CLI11_PARSE(options, argc, argv);
    settings.size = Window::ParseSize(size);

    std::ifstream script(scriptPath);
    // With no path given the stream fails to open as well, which is expected: standard input is
    // used then.
    if (!scriptPath.empty() && !script) {
        throw IoError("Cannot read '" + scriptPath + "'.");
    }
    return RunScript(std::move(settings), scriptPath.empty() ? std::cin : script) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "kestrane-playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}

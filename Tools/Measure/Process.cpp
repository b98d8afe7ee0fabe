/*
 * Supplies what the measurements need from the system: a clock reading that can be handed to a
 * child, the peak memory of this process, child programs whose output is captured, and temporary
 * folders. It relies on Linux's `/proc` and on POSIX calls, whose failures become `IoError`.
 */
#include "Tools/Measure/Process.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

extern char** environ;

namespace Kestrane::Measure {

std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double MillisecondsSince(std::int64_t nanoseconds) {
    // Subtracted as integers first, so that a large clock reading loses no digits in a double.
    return static_cast<double>(SteadyNanoseconds() - nanoseconds) / 1e6;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The kernel gives kilobytes, and `strtod` skips the blanks and stops at the unit:
            // 204800 kB gives 200.
            return std::strtod(line.c_str() + std::strlen("VmHWM:"), nullptr) / 1024;
        }
    }
    throw IoError("The kernel does not report the peak resident memory.");
}

std::string RunBeside(const std::string& program, const std::vector<std::string>& arguments) {
    return RunProgram((std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string(), arguments);
}

// A path without a slash, such as `python3`, is looked up in `PATH`.
std::string RunProgram(const std::string& path, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        // These pointers lead into `words`, which must stay unchanged until the child has been
        // started.
        argv.push_back(word.data());
    }
    // The argument list must end with a null pointer.
    argv.push_back(nullptr);

    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        throw IoError("Cannot make a pipe.");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Carried out in the child in this order: the pipe becomes its standard output, then both
    // original ends are closed.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end open, the reading below would never come to an end.
    close(pipe[1]);
    // The error is the returned code itself, not `errno`.
    if (failure != 0) {
        close(pipe[0]);
        throw IoError(fmt::format("Cannot start '{}': {}.", path, std::strerror(failure)));
    }

    std::string output;
    std::array<char, 4096> buffer{};
    // Reads to the end before waiting for the child, which would otherwise block once its output
    // filled the pipe. A read broken off by a signal is repeated.
    for (ssize_t count = 0; (count = read(pipe[0], buffer.data(), buffer.size())) != 0;) {
        if (count > 0) {
            output.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(pipe[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) {
        throw IoError(fmt::format("'{} {}' failed.", path, fmt::join(arguments, " ")));
    }
    return output;
}

ScratchFolder::ScratchFolder() {
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "kestrane-measure-XXXXXX";
    std::string pattern = base.string();
    // `mkdtemp` writes the real name over the X's in `pattern`; `base` keeps the template for the
    // message.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw IoError(fmt::format("Cannot make a folder like '{}'.", base.string()));
    }
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // With an error code the removal does not throw, as a destructor must not.
    std::filesystem::remove_all(_path, ignored);
}

}

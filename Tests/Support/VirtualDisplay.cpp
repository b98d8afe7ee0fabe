/*
 * Runs programs by fork and exec, and starts Xvfb that way. The server inherits the pipe's write
 * end and reports its display number there. The constructor blocks until that line ends or the
 * pipe closes, so "42\n" gives the name ":42".
 */
#include "Tests/Support/VirtualDisplay.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Kestrane::Tests {

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::filesystem::path& outputFile) : _pid(fork()) {
    if (_pid == 0) {
        if (!outputFile.empty()) {
            const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (output < 0) {
                _exit(126);
            }
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            close(output);
        }
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (_pid > 0 && !_hasExited) {
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
}

bool ChildProcess::IsRunning() {
    // A successful waitpid reaps the child, after which its pid may be reused, so the flag keeps
    // the destructor from signalling it.
    if (_pid > 0 && !_hasExited && waitpid(_pid, nullptr, WNOHANG) == _pid) {
        _hasExited = true;
    }
    return _pid > 0 && !_hasExited;
}

bool IsInstalled(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

VirtualDisplay::VirtualDisplay(const std::string& screen) {
    int ends[2];
    if (pipe(ends) != 0) {
        throw IoError("Cannot make a pipe.");
    }
    _server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen,
                                             "-nolisten", "tcp"});
    // While the parent held this end open, the read below would never see end of file if Xvfb died
    // silently.
    close(ends[1]);
    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        number += digit;
    }
    close(ends[0]);
    if (number.empty()) {
        throw IoError("Xvfb did not start.");
    }
    _name = ":" + number;
}

}

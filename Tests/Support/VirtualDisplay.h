#pragma once

#include "Tests/Support/EngineTest.h"

#include <sys/types.h>

namespace Kestrane::Tests {

/// A program started in the background, ended with this object.
class ChildProcess {
public:
    /// Its output and errors go to `outputFile` where one is named, else where the test's go.
    explicit ChildProcess(std::vector<std::string> arguments, const std::filesystem::path& outputFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The program has not exited yet.
    bool IsRunning();

private:
    pid_t _pid;
    bool _hasExited = false;
};

/// The program can be found on the PATH.
bool IsInstalled(const std::string& program);

/// An X server of its own, on the first free display, which it reports through a pipe.
class VirtualDisplay {
public:
    /// As "800x800x24": width, height and depth.
    explicit VirtualDisplay(const std::string& screen = "800x800x24");

    const std::string& Name() const { return _name; }

private:
    std::optional<ChildProcess> _server;
    std::string _name;
};

}

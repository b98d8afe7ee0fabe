#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Measure {

/// The steady clock's reading, which a child process shares, in nanoseconds.
std::int64_t SteadyNanoseconds();
/// Milliseconds since that reading.
double MillisecondsSince(std::int64_t nanoseconds);
/// This process's peak resident memory, in megabytes.
double PeakMegabytes();

/// Runs the program (found beside this one) with the arguments, and returns what it printed on its standard output.
/// Its standard error passes through. Throws `IoError` when it cannot start, or ends other than with success.
std::string RunBeside(const std::string& program, const std::vector<std::string>& arguments);

/// Runs a program at that path with the arguments, as `RunBeside` does.
std::string RunProgram(const std::string& path, const std::vector<std::string>& arguments);

/// A fresh folder for one run's saves, removed with this.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}

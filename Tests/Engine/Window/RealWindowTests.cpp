#include "Engine/Interface/Button.h"
#include "Engine/Window/MainLoop.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/InterfaceTest.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Kestrane::Tests {
namespace {

/// A program started in the background, ended with this object.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> arguments) : _pid(fork()) {
        if (_pid == 0) {
            std::vector<char*> argv;
            for (std::string& argument : arguments) {
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
    }
    ~ChildProcess() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

private:
    pid_t _pid;
};

bool IsInstalled(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

/// An X server of its own, on the first free display, which it reports through a pipe.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) {
            throw IoError("Cannot make a pipe.");
        }
        _server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                                 "800x800x24", "-nolisten", "tcp"});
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

    const std::string& Name() const { return _name; }

private:
    std::optional<ChildProcess> _server;
    std::string _name;
};

class RealWindowTest : public InterfaceTest {};

TEST_F(RealWindowTest, AMouseClickOnARealWindowPressesAButton) {
    if (!IsInstalled("Xvfb") || !IsInstalled("xdotool")) {
        GTEST_SKIP() << "needs Xvfb and xdotool, which ./check installs";
    }
    // It must outlive the window, which closes with the application after the test.
    static const VirtualDisplay display;
    setenv("DISPLAY", display.Name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    Window& window = Window::Open({.size = Vector2Int(400, 400)});
    window.Measure();
    SpawnCanvas(
        R"({"name": "Play", "rect": {"size": [120, 120]}, "components": [{"type": "Image"}, {"type": "Button"}]})");

    int clicks = 0;
    Find<Button>("Play")->Clicked += [&clicks] {
        ++clicks;
        Application::Quit();
    };
    // Should the click never come, the loop still ends.
    const double giveUpAt = FrameTime::UnscaledTime() + 20;
    Application::On(FramePhase::Update) += [giveUpAt] {
        if (FrameTime::UnscaledTime() > giveUpAt) {
            Application::Quit();
        }
    };

    // The middle of the window, in its own coordinates, as the X server sees them.
    const ChildProcess mouse({"xdotool", "search", "--sync", "--name", "Kestrane", "mousemove", "--window", "%1", "200",
                              "200", "sleep", "0.3", "click", "1"});
    MainLoop(RunningApplication(), window).Run();
    EXPECT_EQ(clicks, 1);
}

}
}

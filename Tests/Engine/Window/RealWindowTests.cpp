#include "Engine/Interface/Button.h"
#include "Engine/Window/MainLoop.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/InterfaceTest.h"
#include "Tests/Support/VirtualDisplay.h"

namespace Kestrane::Tests {
namespace {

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

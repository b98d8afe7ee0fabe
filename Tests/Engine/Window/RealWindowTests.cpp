#include "Engine/Interface/Button.h"
#include "Engine/Window/MainLoop.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/InterfaceTest.h"
#include "Tests/Support/VirtualDisplay.h"

#include <cstdio>

namespace Kestrane::Tests {
namespace {

class RealWindowTest : public InterfaceTest {
protected:
    /// Ends the loop should what the test waits for never come.
    static void GiveUpAfter(double seconds) {
        const double giveUpAt = FrameTime::UnscaledTime() + seconds;
        Application::On(FramePhase::Update) += [giveUpAt] {
            if (FrameTime::UnscaledTime() > giveUpAt) {
                Application::Quit();
            }
        };
    }
};

/// The colour of one pixel of the window, as the X server holds it, or nothing if it cannot be read.
std::optional<Vector3Int> PixelOfWindow(const std::string& display, Vector2Int at) {
    const std::string command = fmt::format(
        "DISPLAY={} import -window \"$(DISPLAY={} xdotool search --name Kestrane | head -n 1)\" -crop 1x1+{}+{} "
        "-depth 8 rgb:- 2>/dev/null",
        display, display, at.x, at.y);
    std::array<unsigned char, 3> rgb{};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    const std::size_t read = fread(rgb.data(), 1, rgb.size(), pipe);
    if (pclose(pipe) != 0 || read != rgb.size()) {
        return std::nullopt;
    }
    return Vector3Int(rgb[0], rgb[1], rgb[2]);
}

MATCHER_P(IsNear, rgb, fmt::format("is near {} {} {}", rgb.x, rgb.y, rgb.z)) {
    *result_listener << fmt::format("{} {} {}", arg.x, arg.y, arg.z);
    const Vector3Int difference = glm::abs(arg - rgb);
    return difference.x + difference.y + difference.z <= 12;
}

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
    GiveUpAfter(20);

    // The middle of the window, in its own coordinates, as the X server sees them.
    const ChildProcess mouse({"xdotool", "search", "--sync", "--name", "Kestrane", "mousemove", "--window", "%1", "200",
                              "200", "sleep", "0.3", "click", "1"});
    MainLoop(RunningApplication(), window).Run();
    EXPECT_EQ(clicks, 1);
}

TEST_F(RealWindowTest, AWideWindowShowsTheGameInACentredColumnThatFollowsItsSize) {
    if (!IsInstalled("Xvfb") || !IsInstalled("xdotool") || !IsInstalled("import")) {
        GTEST_SKIP() << "needs Xvfb, xdotool and ImageMagick, which ./check installs";
    }
    static const VirtualDisplay display("1600x1000x24");
    setenv("DISPLAY", display.Name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    Window& window = Window::Open({.size = Vector2Int(1280, 720)});
    window.Measure();
    EXPECT_EQ(Screen::Size(), Vector2Int(540, 720));
    SpawnCanvas(R"({"name": "Backdrop", "rect": "fill", "components": [{"type": "Image", "_color": "#2FA79B"}]},
                    {"name": "Play", "rect": {"size": [120, 120]}, "components": [
                        {"type": "Image", "_color": "#F6B93B"}, {"type": "Button"}]})");

    std::vector<std::string> presses;
    Input::PointerPressed() += [&presses](const Pointer& pointer) {
        presses.push_back(fmt::format("{} {}", pointer.position.x, pointer.position.y));
    };
    std::vector<Vector2Int> screensAtClicks;
    std::vector<std::optional<Vector3Int>> seen;
    Find<Button>("Play")->Clicked += [&] {
        screensAtClicks.push_back(Screen::Size());
        if (screensAtClicks.size() == 1) {
            // What the window shows from its left edge to its middle, on the line through it.
            for (const int x : {10, 360, 380, 560, 640}) {
                seen.push_back(PixelOfWindow(display.Name(), {x, 360}));
            }
        } else {
            Application::Quit();
        }
    };
    GiveUpAfter(30);

    // A press beside the column, then at the window's middle; then the same middle of a smaller, wider window.
    const ChildProcess mouse({"xdotool", "search", "--sync",    "--name",   "Kestrane", "mousemove", "--window",
                              "%1",      "100",    "360",       "sleep",    "0.3",      "click",     "1",
                              "sleep",   "0.3",    "mousemove", "--window", "%1",       "640",       "360",
                              "sleep",   "0.3",    "click",     "1",        "sleep",    "1",         "windowsize",
                              "%1",      "1000",   "600",       "sleep",    "0.5",      "mousemove", "--window",
                              "%1",      "500",    "300",       "sleep",    "0.3",      "click",     "1"});
    MainLoop(RunningApplication(), window).Run();

    // Only the two presses in the column reach the game, each at the middle of its screen.
    EXPECT_THAT(presses, testing::ElementsAre("270 360", "225 300"));
    EXPECT_THAT(screensAtClicks, testing::ElementsAre(Vector2Int(540, 720), Vector2Int(450, 600)));
    const Vector3Int empty(62, 37, 71);
    const Vector3Int backdrop(47, 167, 155);
    const Vector3Int button(246, 185, 59);
    ASSERT_EQ(seen.size(), 5U);
    for (const auto& pixel : seen) {
        ASSERT_TRUE(pixel.has_value()) << "the window could not be read";
    }
    EXPECT_THAT(*seen[0], IsNear(empty));
    EXPECT_THAT(*seen[1], IsNear(empty));
    EXPECT_THAT(*seen[2], IsNear(backdrop));
    EXPECT_THAT(*seen[3], IsNear(backdrop));
    EXPECT_THAT(*seen[4], IsNear(button));
}

}
}

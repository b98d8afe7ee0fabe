#pragma once

#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/EngineTest.h"

#include <fmt/format.h>

#include <fstream>

namespace Kestrane::Tests {

/// An application that draws, offscreen. With KESTRANE_PICTURES naming a folder, each test leaves its last picture
/// there.
class DrawingTest : public EngineTest {
protected:
    /// The screen is the whole of that size, not the portrait column that a window gives the game.
    explicit DrawingTest(Vector2Int size) {
        Window::Open({.size = size, .isOffscreen = true});
        Screen::SetSize(size);
    }

    /// Runs a frame, and captures the screen.
    Pixels Picture() {
        RunFrames();
        Pixels picture = Services::Get<Graphics>().Capture(Screen::Size());
        if (const char* folder = std::getenv("KESTRANE_PICTURES")) {
            const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
            std::ofstream(std::filesystem::path(folder) / (test + ".png"), std::ios::binary) << picture.EncodePng();
        }
        return picture;
    }
};

/// Drivers round differently, so each channel may be off by a little.
MATCHER_P(LooksLike, rgba, fmt::format("looks like #{:08X}", static_cast<std::uint32_t>(rgba))) {
    bool isNear = true;
    int shift = 24;
    *result_listener << "#";
    for (const float channel : {arg.r, arg.g, arg.b, arg.a}) {
        const int actual = Math::RoundToInt(channel * 255);
        isNear =
            isNear && std::abs(actual - static_cast<int>((static_cast<std::uint32_t>(rgba) >> shift) & 0xFFU)) <= 4;
        shift -= 8;
        *result_listener << fmt::format("{:02X}", actual);
    }
    return isNear;
}

}

/*
 * Times whole offscreen frames of a sprite grid and checks how they batch. The scene is built once
 * per run, and the draw call count is read after the timed loop but before shutdown. Any count
 * other than one marks the run as failed.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Window/Window.h"

#include <benchmark/benchmark.h>

namespace Kestrane::Benchmarks {
namespace {

/// One drawn frame of chips, each as large as on a board nine cells wide.
void FrameOfSprites(benchmark::State& state) {
    Application application({.contentFolders = Application::InstalledContent()});
    Window::Open({.size = Vector2Int(540, 960), .isOffscreen = true});
    const std::array chips{Assets::Load<Sprite>("Art/Board/ChipRed"), Assets::Load<Sprite>("Art/Board/ChipGreen"),
                           Assets::Load<Sprite>("Art/Board/ChipBlue")};
    const float cell = chips[0]->Size().x;
    GameObject::Create()->AddComponent<Camera>()->SetOrthographicSize(8 * cell);
    for (int index = 0; index < state.range(0); ++index) {
        const Ref<GameObject> chip = GameObject::Create();
        // Columns run from -4 to 4 and rows from -7 to 7: index 80 lands at (4, 1). Index 135
        // returns to (-4, -7), so with 2000 chips they overlap in 135 cells.
        chip->GetTransform()->SetLocalPosition(Vector3(index % 9 - 4, index / 9 % 15 - 7, 0) * cell);
        chip->AddComponent<SpriteRenderer>()->SetSprite(chips.at(index % chips.size()));
    }
    // One frame runs untimed, keeping first-frame work out of the measurement.
    application.RunFrame(1.0 / 60);

    for ([[maybe_unused]] auto iteration : state) {
        application.RunFrame(1.0 / 60);
    }
    const int drawCalls = Services::Get<Graphics>().DrawCalls();
    state.counters["drawCalls"] = drawCalls;
    if (drawCalls != 1) {
        state.SkipWithError("The sprites of one atlas took more than one draw call.");
    }
    application.Shutdown();
}

BENCHMARK(FrameOfSprites)->Arg(81)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}

}

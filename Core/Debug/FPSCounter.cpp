/*
 * Averages the frame rate over short spans and writes it to a text, with a cheat button that
 * switches the counter's own object. The button is registered from `Init` to `Dispose` and not by
 * activity, so it can also bring a switched-off counter back.
 */
#include "Core/Debug/FPSCounter.h"

#include "Engine/DebugGui/Gui.h"
#include "Engine/Strings/Format.h"
#include "Engine/Text/Text.h"

namespace Kestrane::Core::Runtime::inline Debug {

KESTRANE_TYPE(FPSCounter);

void FPSCounter::Describe(Type<FPSCounter>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_category", &FPSCounter::_category)
        .Field("_updateInterval", &FPSCounter::_updateInterval)
        .Field("_format", &FPSCounter::_format)
        .Field("_text", &FPSCounter::_text);
}

void FPSCounter::InjectDependencies(DependencyContainer& container) {
    _cheatPanel = container.Resolve<CheatPanel>();
}

void FPSCounter::Init() {
    _cheatPanel->AddDrawer(_category, {this, &FPSCounter::Draw});
}

void FPSCounter::Dispose() {
    _cheatPanel->RemoveDrawer(_category, {this, &FPSCounter::Draw});
}

void FPSCounter::Update() {
    // Unscaled, so slowing or speeding the game doesn't change the reading.
    _accum += FrameTime::UnscaledDeltaTime();
    ++_frameCount;
    // Two frames of 0.05 s reach the default 0.1 and give 20 FPS and 50 ms. The second test
    // prevents a division by zero when the interval is 0 and no time has passed.
    if (_accum >= _updateInterval && _accum > 0) {
        const float fps = static_cast<float>(std::exchange(_frameCount, 0)) / std::exchange(_accum, 0.0F);
        _text->SetText(Format(_format, fps, 1000 / fps, FrameTime::TargetFrameRate()));
    }
}

void FPSCounter::Draw(const Rect& /*area*/, const GuiSkin& /*skin*/) const {
    if (Gui::Button("Show FPS")) {
        GetGameObject()->SetActive(!GetGameObject()->IsActiveSelf());
    }
}

}

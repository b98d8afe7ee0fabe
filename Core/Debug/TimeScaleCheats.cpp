/*
 * Adds a row to the cheat panel that shows the time scale and resets, halves or doubles it. The
 * drawer is registered only while the component is enabled.
 */
#include "Core/Debug/TimeScaleCheats.h"

#include "Engine/DebugGui/Gui.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Debug {

KESTRANE_TYPE(TimeScaleCheats);

void TimeScaleCheats::Describe(Type<TimeScaleCheats>& type) {
    type.Is<BaseBehaviour>().Field("_category", &TimeScaleCheats::_category).Requires<CheatPanel>();
}

void TimeScaleCheats::OnEnable() {
    GetComponent<CheatPanel>()->AddDrawer(_category, {this, &TimeScaleCheats::Draw});
}

void TimeScaleCheats::OnDisable() {
    GetComponent<CheatPanel>()->RemoveDrawer(_category, {this, &TimeScaleCheats::Draw});
}

void TimeScaleCheats::Draw(const Rect& /*area*/, const GuiSkin& skin) const {
    const float scale = FrameTime::TimeScale();
    const float halfLine = Gui::Measure(" ", skin.label).y / 2;
    Gui::Space(halfLine);
    Gui::BeginRow();
    Gui::Label(fmt::format("Time scale: {:.4f}", scale));
    // The first entry names `std::pair` so that the braced ones take its type. From 1, "-" gives
    // 0.5 and "+" gives 2; from 0 both stay at 0, and only "Reset" leads out.
    for (const auto& [caption, newScale] : {std::pair("Reset", 1.0F), {"-", scale / 2}, {"+", scale * 2}}) {
        if (Gui::Button(caption, {.minWidth = 50})) {
            FrameTime::SetTimeScale(newScale);
        }
    }
    Gui::EndRow();
    Gui::Space(halfLine);
}

}

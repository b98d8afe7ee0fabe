#pragma once

#include "Core/Debug/CheatPanel.h"

namespace Kestrane::Core::Runtime::inline Debug {

/// Slows and speeds the game, from the cheat panel on its object.
class TimeScaleCheats final : public BaseBehaviour {
public:
    static void Describe(Type<TimeScaleCheats>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const Rect& area, const GuiSkin& skin) const;

    std::shared_ptr<CheatPanelCategory> _category;
};

}

#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Debug {
class CheatPanel;
class CheatPanelCategory;
}
namespace Kestrane::Engine {
class GuiSkin;
}

namespace Kestrane::Game::Runtime::inline GameDebug {

/// A cheat-panel drawer with a button that would open an on-screen console. It does not add itself to the panel.
class DebugConsoleCheatDrawer final : public BaseBehaviour,
                                      public virtual IInjectable,
                                      public virtual IInitable,
                                      public virtual IDisposable {
public:
    static void Describe(Type<DebugConsoleCheatDrawer>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override {}
    void Dispose() override {}

    void DrawCheats(const Rect& area, const GuiSkin& skin);

private:
    std::shared_ptr<CheatPanelCategory> _category;
    Ref<CheatPanel> _cheatPanel;
};

}

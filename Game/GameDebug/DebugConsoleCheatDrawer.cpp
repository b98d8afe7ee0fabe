/*
 * Draws one row of the cheat panel with a button that swaps the panel for the debug console, using
 * the panel resolved at injection.
 */
#include "Game/GameDebug/DebugConsoleCheatDrawer.h"

#include "Core/Debug/CheatPanel.h"
#include "Core/Debug/CheatPanelCategory.h"
#include "Core/General/DebugConsole.h"
#include "Engine/DebugGui/Gui.h"

namespace Kestrane::Game::Runtime::inline GameDebug {

KESTRANE_TYPE(DebugConsoleCheatDrawer);

void DebugConsoleCheatDrawer::Describe(Type<DebugConsoleCheatDrawer>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>().Field("_category",
                                                                        &DebugConsoleCheatDrawer::_category);
}

void DebugConsoleCheatDrawer::InjectDependencies(DependencyContainer& container) {
    _cheatPanel = container.Resolve<CheatPanel>();
}

void DebugConsoleCheatDrawer::DrawCheats(const Rect& /*area*/, const GuiSkin& skin) {
    // Half the height of a line of label text, used as the same gap above and below the row so
    // that the spacing follows the skin's font.
    const float halfLine = Gui::Measure(" ", skin.label).y / 2;
    Gui::BeginColumn();
    Gui::Space(halfLine);
    Gui::BeginRow();
    if (Gui::Button("ShowConsole", {.minWidth = 50})) {
        _cheatPanel->Hide();
        DebugConsole::Show();
    }
    Gui::EndRow();
    Gui::Space(halfLine);
    Gui::EndColumn();
}

}

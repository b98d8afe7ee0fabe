#pragma once

#include "Engine/DebugGui/GuiBackend.h"

namespace Kestrane::Engine {

/// The immediate-mode debug interface, for `OnGUI` and the cheat panel's drawers. Controls are laid out in the order of
/// the calls, and each call answers with what the player did to it.
class Gui {
public:
    /// The styles of controls that name none.
    static GuiSkin& Skin();

    /// `area` is in pixels from the top left.
    static void BeginWindow(const Rect& area, std::string_view title = {});
    static void EndWindow();
    static void BeginRow(const GuiOptions& options = {});
    static void EndRow();
    static void BeginColumn(const GuiOptions& options = {});
    static void EndColumn();
    static void BeginScrollView(const GuiOptions& options = {});
    static void EndScrollView();

    static void Label(std::string text, const GuiOptions& options = {});
    static bool Button(std::string text, const GuiOptions& options = {});
    // These three return the new value.
    static bool Toggle(bool isOn, std::string text, const GuiOptions& options = {});
    static std::string TextField(std::string text, const GuiOptions& options = {});
    static std::string TextArea(std::string text, const GuiOptions& options = {});

    /// Along the current row or column.
    static void Space(float pixels);
    static void FlexibleSpace();
    static Vector2 Measure(std::string_view text, const GuiStyle& style);
};

}

#pragma once

#include "Engine/DebugGui/GuiSkin.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kestrane::Engine {

/// Sizes are in pixels; 0 leaves a size to the layout.
struct GuiOptions {
    /// In place of the current skin's style for that kind of control.
    std::optional<GuiStyle> style = std::nullopt;
    std::optional<Color> color = std::nullopt;
    float width = 0;
    float minWidth = 0;
    float height = 0;
    bool expandWidth = false;
    bool isEnabled = true;
    /// A plain white image stands before the text.
    bool hasImage = false;
    /// A scroll view that begins with this shows its content from the top again.
    bool isScrolledToStart = false;
};

enum class GuiGroup { Row, Column, ScrollView };
enum class GuiControl { Label, Button, ToggleOff, ToggleOn, TextField, TextArea, Space, FlexibleSpace };

/// What `Gui` draws through, as a service. This base shows nothing and is never touched, which suits a run without a
/// window; the renderer and tests provide their own.
class GuiBackend {
public:
    virtual ~GuiBackend() = default;

    virtual void BeginWindow(const Rect& /*area*/, std::string_view /*title*/) {}
    virtual void EndWindow() {}
    virtual void BeginGroup(GuiGroup /*group*/, const GuiOptions& /*options*/) {}
    virtual void EndGroup(GuiGroup /*group*/) {}
    /// Returns whether the control was pressed; a field edits `text`. The options always have a style.
    virtual bool Draw(GuiControl /*control*/, std::string& /*text*/, const GuiOptions& /*options*/) { return false; }
    virtual Vector2 Measure(std::string_view /*text*/, const GuiStyle& /*style*/) { return {}; }
};

}

/*
 * Forwards the debug interface's calls to whichever GuiBackend is registered as a service, and
 * keeps no state of its own. Controls pass through DrawGuiControl, which settles their style
 * first, while windows and groups go straight to the backend. Begin and End calls have to be
 * paired by the caller, since nothing is tracked here.
 */
#include "Engine/DebugGui/Gui.h"

#include "Engine/Base/Services.h"

namespace Kestrane::Engine {
namespace {

// `options` is a copy, so filling in the skin's style leaves the caller's options alone. Draw
// stands before `isEnabled` in the condition, so a disabled control is still drawn but never
// reports a press.
bool DrawGuiControl(GuiControl control, std::string& text, GuiOptions options, const GuiStyle& skinStyle) {
    options.style = options.style.value_or(skinStyle);
    return Services::Get<GuiBackend>().Draw(control, text, options) && options.isEnabled;
}

}

GuiSkin& Gui::Skin() {
    return Services::Get<GuiSkin>();
}

void Gui::BeginWindow(const Rect& area, std::string_view title) {
    Services::Get<GuiBackend>().BeginWindow(area, title);
}

void Gui::EndWindow() {
    Services::Get<GuiBackend>().EndWindow();
}

void Gui::BeginRow(const GuiOptions& options) {
    Services::Get<GuiBackend>().BeginGroup(GuiGroup::Row, options);
}

void Gui::EndRow() {
    Services::Get<GuiBackend>().EndGroup(GuiGroup::Row);
}

void Gui::BeginColumn(const GuiOptions& options) {
    Services::Get<GuiBackend>().BeginGroup(GuiGroup::Column, options);
}

void Gui::EndColumn() {
    Services::Get<GuiBackend>().EndGroup(GuiGroup::Column);
}

void Gui::BeginScrollView(const GuiOptions& options) {
    Services::Get<GuiBackend>().BeginGroup(GuiGroup::ScrollView, options);
}

void Gui::EndScrollView() {
    Services::Get<GuiBackend>().EndGroup(GuiGroup::ScrollView);
}

void Gui::Label(std::string text, const GuiOptions& options) {
    DrawGuiControl(GuiControl::Label, text, options, Skin().label);
}

bool Gui::Button(std::string text, const GuiOptions& options) {
    return DrawGuiControl(GuiControl::Button, text, options, Skin().button);
}

bool Gui::Toggle(bool isOn, std::string text, const GuiOptions& options) {
    // A press flips the value: on and pressed gives `true != true`, which is off; without a press
    // `isOn` comes back unchanged.
    return isOn != DrawGuiControl(isOn ? GuiControl::ToggleOn : GuiControl::ToggleOff, text, options, Skin().toggle);
}

std::string Gui::TextField(std::string text, const GuiOptions& options) {
    // The backend edits this by-value copy in place, so the result of the draw is not needed.
    DrawGuiControl(GuiControl::TextField, text, options, Skin().textField);
    return text;
}

std::string Gui::TextArea(std::string text, const GuiOptions& options) {
    DrawGuiControl(GuiControl::TextArea, text, options, Skin().textArea);
    return text;
}

void Gui::Space(float pixels) {
    std::string nothing;
    // Both sizes are set because the direction of the current group is known only to the backend,
    // which picks the one that applies.
    DrawGuiControl(GuiControl::Space, nothing, {.width = pixels, .height = pixels}, {});
}

void Gui::FlexibleSpace() {
    std::string nothing;
    DrawGuiControl(GuiControl::FlexibleSpace, nothing, {}, {});
}

Vector2 Gui::Measure(std::string_view text, const GuiStyle& style) {
    return Services::Get<GuiBackend>().Measure(text, style);
}

}

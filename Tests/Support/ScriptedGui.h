#pragma once

#include "Engine/Base/Services.h"
#include "Engine/DebugGui/Gui.h"

#include <map>
#include <set>

namespace Kestrane::Tests {

/// Stands in for the debug interface: it lists what is drawn, and presses and types as a test has planned.
class ScriptedGui final : public GuiBackend {
public:
    static ScriptedGui& Install() {
        const auto gui = std::make_shared<ScriptedGui>();
        Services::Provide<GuiBackend>(gui);
        return *gui;
    }

    bool Draw(GuiControl control, std::string& text, const GuiOptions& /*options*/) override {
        if (control == GuiControl::Space || control == GuiControl::FlexibleSpace) {
            return false;
        }
        shown.push_back(text);
        if (control == GuiControl::TextField || control == GuiControl::TextArea) {
            if (const auto edit = edits.extract(text)) {
                text = edit.mapped();
            }
            return false;
        }
        return control != GuiControl::Label && presses.erase(text) > 0;
    }

    /// The text of every control drawn so far.
    std::vector<std::string> shown;
    /// The next button or toggle with each of these captions is pressed.
    std::set<std::string> presses;
    /// The next field that shows each key is changed to its value.
    std::map<std::string, std::string> edits;
};

}

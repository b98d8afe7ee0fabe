/*
 * Builds rich-text strings for the debug interface and draws them as labels.
 */
#include "Core/Utils/GUILayoutUtils.h"

#include "Engine/DebugGui/Gui.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Utils {

std::string GUILayoutUtils::RichTextFormat(std::string_view content, Color color, int size, bool isBold,
                                           bool isItalic) {
    // Clamping keeps each channel to two hexadecimal digits: 0.2 becomes 51, written 33, and 1.5
    // becomes 255, written FF.
    const auto toByte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    // The closing tags mirror the opening ones, with italic nested inside bold.
    return fmt::format("<size={}><color=#{:02X}{:02X}{:02X}>{}{}{}{}{}</color></size>", size, toByte(color.r),
                       toByte(color.g), toByte(color.b), isBold ? "<b>" : "", isItalic ? "<i>" : "", content,
                       isItalic ? "</i>" : "", isBold ? "</b>" : "");
}

void GUILayoutUtils::RichTextLabel(std::string_view content) {
    // Without the rich-text flag the tags would be shown as plain text.
    Gui::Label(std::string(content), {.style = GuiStyle{.isRichText = true}});
}

}

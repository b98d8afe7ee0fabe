#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Utils {

/// Styled labels for the debug interface.
class GUILayoutUtils {
public:
    /// Wraps the content in rich-text tags. The colour's alpha is dropped.
    static std::string RichTextFormat(std::string_view content, Color color, int size, bool isBold = false,
                                      bool isItalic = false);
    static void RichTextLabel(std::string_view content, Color color, int size, bool isBold = false,
                              bool isItalic = false) {
        RichTextLabel(RichTextFormat(content, color, size, isBold, isItalic));
    }
    static void RichTextLabel(std::string_view content);
};

}

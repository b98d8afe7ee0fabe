#pragma once

#include "Engine/Base/Namespaces.h"
#include "Engine/Interface/Layout.h"

namespace Kestrane::Core::Runtime::inline Extensions {

/// Turns a plain label's settings into a rich one's. An unknown value throws `NotSupportedError`.
class RichTextExtensions {
public:
    /// The engine's own nine anchors, upper left first and row by row.
    using Anchor = Alignment;
    enum class Style { Normal, Bold, Italic, BoldAndItalic };
    enum class VerticalWrap { Truncate, Overflow };

    /// One bit for the column and one for the row.
    enum class RichAlignment {
        TopLeft = 0x101,
        Top = 0x102,
        TopRight = 0x104,
        MidlineLeft = 0x1001,
        Midline = 0x1002,
        MidlineRight = 0x1004,
        BottomLeft = 0x401,
        Bottom = 0x402,
        BottomRight = 0x404
    };
    enum class RichOverflow { Overflow = 0, Truncate = 3 };

    static RichAlignment ToRichTextAlignment(Anchor anchor);
    /// Flags: 1 is bold and 2 italic.
    static int ToRichTextFontStyles(Style style);
    static RichOverflow ToRichTextOverflowModes(VerticalWrap wrap);
};

}

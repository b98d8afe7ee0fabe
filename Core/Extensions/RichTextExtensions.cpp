/*
 * Maps a plain label's settings to rich text ones by their numeric values, after a shared range
 * check that throws for values outside the enum.
 */
#include "Core/Extensions/RichTextExtensions.h"

#include "Engine/Base/Errors.h"
#include "Engine/Types/EnumNames.h"

#include <array>

namespace Kestrane::Core::Runtime::inline Extensions {

namespace {

template <class E>
int KnownTextSetting(E value, E last) {
    if (static_cast<int>(value) < 0 || value > last) {
        throw NotSupportedError("Rich text has no counterpart of " + EnumName(value) + ".");
    }
    return static_cast<int>(value);
}

}

RichTextExtensions::RichAlignment RichTextExtensions::ToRichTextAlignment(Anchor anchor) {
    // Row bits, from upper to lower, to be joined with 1, 2 or 4 for the column: index 5 is row 1,
    // column 2, so 0x1000 | 4 gives `MidlineRight`.
    constexpr std::array Rows{0x100U, 0x1000U, 0x400U};
    const auto index = static_cast<unsigned>(KnownTextSetting(anchor, Anchor::LowerRight));
    return static_cast<RichAlignment>(Rows[index / 3] | (1U << (index % 3)));
}

int RichTextExtensions::ToRichTextFontStyles(Style style) {
    // The enum's values already are the flags: `BoldAndItalic` is 3, or 1 | 2.
    return KnownTextSetting(style, Style::BoldAndItalic);
}

RichTextExtensions::RichOverflow RichTextExtensions::ToRichTextOverflowModes(VerticalWrap wrap) {
    return KnownTextSetting(wrap, VerticalWrap::Overflow) == 0 ? RichOverflow::Truncate : RichOverflow::Overflow;
}

}

/*
 * Checks line breaking, style tags, alignment, shrinking to fit and font loading. Most tests call
 * LayOut, which parses marked-up text at size 40 and lays it out with the default font, without
 * any scene object. LinesOf turns the result into a string in which line breaks can be compared.
 * The shrinking test goes through a real Text component on a canvas instead.
 */
#include "Engine/Strings/Utf8.h"
#include "Engine/Text/Text.h"
#include "Tests/Support/InterfaceTest.h"

namespace Kestrane::Tests {

namespace {

using TextTest = InterfaceTest;

TextLayout LayOut(std::string_view text, float width, Alignment alignment = Alignment::UpperLeft) {
    return TextLayout::Build(StyledText::Parse(text, 40), *Font::Default(), {{0, 0, width, 200}, 40, alignment});
}

/// The characters, with a bar wherever a new line starts.
std::string LinesOf(const TextLayout& layout) {
    std::string lines;
    const TextCharacter* before = nullptr;
    for (const TextCharacter& placed : layout.characters) {
        // A new line is recognised by a change of baseline, so characters of one line must share
        // the same origin.y.
        lines += (before && before->origin.y != placed.origin.y ? "|" : "") + Utf8::Encode(placed.style.character);
        before = &placed;
    }
    return lines;
}

TEST_F(TextTest, LinesBreakBetweenWordsAndOnlyKnownTagsDisappear) {
    // Spaces and newlines stay at the end of the line they close, and an empty line holds only its
    // newline. A word too wide for the line breaks between characters. Known tags may overlap,
    // while unknown ones and a closing tag that was never opened remain as text.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"Küche schön grün", "Küche |schön |grün"},
        {"a<br>b\n\nc", "a\n|b\n|\n|c"},
        {"mmmmmm", "mmmm|mm"},
        {"<b>a<i>b</b>c</i>", "abc"},
        {"1<2 <x>", "1<2 <x>"},
        {"</b><", "</b><"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(LinesOf(LayOut(text, 170)), lines);
    }
}

TEST_F(TextTest, ClosingATagRestoresTheStyleAroundIt) {
    const auto characters =
        StyledText::Parse("<color=#FF0000>a<size=80><color=#00FF00>b</color>c</size></color>d", 40).characters;
    ASSERT_EQ(characters.size(), 4U);
    EXPECT_EQ(characters[1].color, (Color{0, 1, 0, 1}));
    // Closing the inner colour brings back the red around it, while the size stays open: 80 over
    // the base of 40 is a scale of 2. Outside all tags there is no colour at all.
    EXPECT_EQ(characters[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(characters[2].scale, 2);
    EXPECT_EQ(characters[3].color, std::nullopt);
    EXPECT_EQ(characters[3].scale, 1);
}

TEST_F(TextTest, PairsAreKernedAndTrailingSpacesDoNotShiftAlignment) {
    EXPECT_LT(LayOut("AV", 400).size.x, LayOut("A", 400).size.x + LayOut("V", 400).size.x - 1);
    // Index 1 is the "b". Its advance must reach the right edge at 400, as if the two spaces after
    // it were not there.
    const TextCharacter last = LayOut("ab  ", 400, Alignment::LowerRight).characters[1];
    EXPECT_NEAR(last.advance, 400, 0.01);
    // The baseline lies above the bottom edge by the negated descender times the font size.
    EXPECT_NEAR(last.origin.y, -Font::Default()->Descender() * 40, 0.01);
}

TEST_F(TextTest, TextShrinksToFitAndGrowsBack) {
    SpawnCanvas(
        R"({"name": "T", "rect": {"size": [200, 60]}, "components": [{"type": "Text", "_text": "Einstellungen", "_minFontSize": 10}]})");
    const Ref<Text> text = Find<Text>("T");
    EXPECT_EQ(text->GetLayout().lineCount, 1);
    // The lower bound makes sure the text shrinks no further than it must.
    EXPECT_THAT(text->GetLayout().size.x, testing::AllOf(testing::Gt(185), testing::Le(200)));
    text->GetRectTransform()->SetSize({400, 60});
    // The new size takes effect at the next read, with no frame in between.
    EXPECT_EQ(text->Characters().front().fontSize, 48);
}

TEST_F(TextTest, AMissingOrBrokenFontIsAnErrorThatNamesItsFile) {
    WriteContent("Fonts/Broken.ttf", "no font at all");
    for (const char* path : {"Fonts/Broken", "Fonts/Missing"}) {
        // The matcher calls the lambda itself to catch the exception. The message has to contain
        // the path as it was requested, without an extension.
        EXPECT_THAT([&] { Assets::Load<Font>(path); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(path)));
    }
}

}

}

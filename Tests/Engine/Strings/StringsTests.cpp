/*
 * Checks formatting, parsing, decoding, case changes, regular expressions and GUIDs, with no
 * engine fixture. The tests share no state, and most compare small inputs with exact results.
 * Non-ASCII text runs through them because widths, word boundaries and match positions have to go
 * by characters, not by UTF-8 bytes.
 */
#include "Engine/Strings/Format.h"
#include "Engine/Strings/Guid.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Regex.h"
#include "Engine/Strings/Utf8.h"
#include "Engine/Time/DateTime.h"

#include <gmock/gmock.h>

namespace Kestrane::Tests {
namespace {

TEST(FormatTest, FillsItemsInAnyOrderWithValuesOfAnyKind) {
    // An argument that no item names, here the 7, is ignored.
    EXPECT_EQ(Format("{1} {0} {1}{{}}", true, "a", 7), "a True a{}");
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", 0.1F, DateTimeKind::Utc, std::shared_ptr<Object>(), 1e-5F), "0.1|Utc||1E-05");
    // "é" takes two bytes but counts as one character, so a width of 3 adds two spaces. 307
    // seconds are 5 minutes and 7 seconds.
    EXPECT_EQ(Format("{0,3}|{0,-3}|{1:mm\\:ss}", "é", TimeSpan::FromSeconds(307)), "  é|é  |05:07");
    // With one argument, "{1}" is out of range. The huge width must be refused, not padded.
    for (const char* malformed : {"{1}", "{0", "0}", "{x}", "{-1}", "{0,99999999}"}) {
        EXPECT_THROW(Format(malformed, 1), FormatError) << malformed;
    }
}

TEST(FormatTest, WritesNumbersInTheirStyles) {
    // Halves round away from zero (-2.5 to -3), and a value that rounds to zero loses its minus.
    // The sections of a style are for positive, negative and zero. The negative one gets the
    // number without its sign, so "-#;+#;" turns -5 into "+5".
    const std::tuple<double, const char*, const char*> cases[] = {
        {12.345, "0.00", "12.35"}, {0.5, "0.0000", "0.5000"}, {99.96, "F1", "100.0"},
        {-0.001, "0.00", "0.00"},  {-2.5, "F0", "-3"},        {1234567.5, "N1", "1,234,567.5"},
        {0.256, "P0", "26%"},      {1.5, "x0.##", "x1.5"},    {7, "D3", "007"},
        {5, "+#;-#;", "+5"},       {-5, "+#;-#;", "-5"},      {0, "+#;-#;", ""},
        {-5, "-#;+#;", "+5"},
    };
    for (const auto& [value, style, expected] : cases) {
        EXPECT_EQ(ToText(value, style), expected) << style;
    }
    EXPECT_EQ(ToText(255, "X4"), "00FF");
}

TEST(ParseTest, TakesWholeNumbersOnlyAndTellsOverflowFromNonsense) {
    EXPECT_EQ(TryParse<int>(" +12\n"), 12);
    EXPECT_EQ(TryParse<float>("-1.5e2"), -150);
    // The last text is one more than the largest int. TryParse gives nullopt for it as for
    // nonsense; only Parse tells the two apart.
    for (const char* text : {"", "12x", "1.0", "+-1", "2147483648"}) {
        EXPECT_EQ(TryParse<int>(text), std::nullopt) << text;
    }
    EXPECT_THROW(Parse<int>("2147483648"), OverflowError);
    EXPECT_THROW(Parse<int>("two"), FormatError);
}

TEST(Utf8Test, ReadsEveryMarkedEncodingAndReplacesBadBytes) {
    using namespace std::string_literals;
    EXPECT_EQ(Utf8::FromBytes("\xEF\xBB\xBFé€😀"), "é€😀");
    // The s suffix keeps the zero bytes, at which a plain literal would end. 3D D8 00 DE is a
    // surrogate pair and must become one character.
    EXPECT_EQ(Utf8::FromBytes("\xFF\xFE\xE9\0\x3D\xD8\0\xDE"s), "é😀");
    EXPECT_EQ(Utf8::FromBytes("\xFE\xFF\x20\xAC"), "€");
    // The UTF-32 mark begins with the UTF-16 one, FF FE, so the longer mark has to be tried first.
    EXPECT_EQ(Utf8::FromBytes("\xFF\xFE\0\0\0\xF6\1\0"s), "😀");
    // The encoded surrogate ED A0 80 and the cut-off E2 82 each give one replacement character,
    // not one per byte.
    EXPECT_EQ(Utf8::FromBytes("x\xFFy\xED\xA0\x80z\xE2\x82"), "x\uFFFDy\uFFFDz\uFFFD");
}

TEST(Utf8Test, ChangesTheCaseOfEveryScript) {
    EXPECT_EQ(Utf8::ToUpper("émile Жук"), "ÉMILE ЖУК");
    EXPECT_EQ(Utf8::ToLower("ÉMILE"), "émile");
    // A hyphen starts a new word but an apostrophe doesn't, and a word all in capitals stays as it
    // is.
    EXPECT_EQ(Utf8::ToTitleCase("éMILE o'neil-smith UFO"), "Émile O'neil-Smith UFO");
}

TEST(RegexTest, KnowsUnicodeWordsAndTakesReplacementsLiterally) {
    // "é" counts as a word character, so the second and third names don't match. "$0" and the
    // backslash are inserted as they stand.
    EXPECT_EQ(Regex(R"(\B@name\b)").Replace("@name, é@name, @nameé", "$0\\"), "$0\\, é@name, @nameé");
    // Empty matches advance by a whole character and never split the two bytes of "é".
    EXPECT_EQ(Regex("x*").Replace("éa", "-"), "-é-a-");
    EXPECT_EQ(Regex("\"(.*?)\"").ReplaceWithGroup("\"Home\" \"5\"", 1), "Home 5");
    const std::vector<RegexMatch> matches = Regex(R"(-(?<name>\w+)(?:=(?<value>\w+))?)").Matches("-a=1 -b");
    ASSERT_EQ(matches.size(), 2);
    // The optional group of "-b" took no part in the match and reads as empty text.
    EXPECT_EQ(matches[0].Group("value") + matches[1].Group("name") + matches[1].Group("value"), "1b");
    EXPECT_THROW(Regex("("), ArgumentError);
}

TEST(GuidTest, IsWellFormedAndNew) {
    EXPECT_THAT(Guid::New(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(Guid::New(), Guid::New());
}

}
}

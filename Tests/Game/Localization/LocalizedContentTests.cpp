/*
 * Checks that the game's content can be shown in each of its languages. One test loads every
 * localization key and compares its texts across the locales; another walks all scenes and
 * templates for words that no key supplies; a third compares room names with their English keys.
 * The walk is done by UnlocalizedWords, which reads the raw documents without building any
 * objects, gathers problems by place and then drops those at places that another component fills.
 * The last test feeds it a sample with known faults, to show that an empty result means something.
 */
#include "Core/Localization/LocalizationKey.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Strings/Utf8.h"
#include "Engine/Text/Font.h"
#include "Match3/Hud/RoomRenderedSpritesHolder.h"
#include "Tests/Support/EngineTest.h"

#include <regex>
#include <set>

namespace Kestrane::Tests {
namespace {

constexpr std::string_view Localizers[] = {"LocalizatorUIText", "LocalizatorRichText"};

/// Fields whose text their component fills from the keys it is given, over whatever the scene wrote there. A room's
/// card is given the key of its room's name by the carousel.
constexpr std::pair<std::string_view, std::string_view> FilledFromKeys[] = {
    {"InformationPopup", "_title"}, {"InformationPopup", "_message"}, {"MetaRoomElement", "roomName"}};

// Digits and signs read the same in each language, so "12 / 30" needs no key while "Hello" does.
// Decoding first lets letters outside ASCII count too.
bool HasLetter(std::string_view text) {
    return std::ranges::any_of(Utf8::Decode(text), Utf8::IsLetter);
}

/// What a text hands on to the code that shows it: "{0}" for a number, "@name" for a key word, "<b>" for markup.
std::multiset<std::string> Slots(const std::string& text) {
    // The \B keeps an "@" that follows a letter or digit from counting, so "a@b" has no slot while
    // "@name" at the start or after a space is one.
    static const std::regex slot(R"(\{\d+\}|\B@\w+|<[^>]*>)");
    // A translation may change the order of its slots but not their number: "{0} of {1}" equals
    // "{1}: {0}", but a text that repeats "{0}" does not equal one that has it once.
    std::multiset<std::string> slots;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), slot); match != std::sregex_iterator(); ++match) {
        slots.insert(match->str());
    }
    return slots;
}

// A missing member and one that is not a string both give nothing, so callers need no check of
// their own.
std::optional<std::string_view> TextOf(const ContentValue& value, std::string_view key) {
    const std::optional<ContentValue> member = value.Find(key);
    return member && member->IsString() ? std::optional(member->AsText()) : std::nullopt;
}

/// The words that a content file shows without a key to put them into the player's language, one line for each.
class UnlocalizedWords {
public:
    explicit UnlocalizedWords(const std::string& file) : _file(file) {
        Walk(ContentDocument::Open(file).Root(), "");
        // Filtering waits until the walk is over, so it makes no difference whether a text or the
        // component that fills it was met first.
        for (const auto& [place, problem] : _problems) {
            if (!_filledFromKeys.contains(place)) {
                found.push_back(fmt::format("{} {}: {}", _file, place, problem));
            }
        }
    }

    std::vector<std::string> found;

private:
    // The place is the path of names down to an object, such as "/Notice/Message". Arrays and
    // objects without a name add nothing to it.
    void Walk(const ContentValue& value, const std::string& place) {
        if (value.IsArray()) {
            for (const ContentValue& item : value.Items()) {
                Walk(item, place);
            }
            return;
        }
        if (!value.IsObject()) {
            return;
        }
        const std::optional<std::string_view> name = TextOf(value, "name");
        const std::string here = name ? place + "/" + std::string(*name) : place;
        if (const std::optional<ContentValue> components = value.Find("components");
            components && components->IsArray()) {
            // The components are checked as a group, because a text is judged by the localiser
            // beside it.
            CheckObject(components->Items(), here);
        }
        if (const std::optional<ContentValue> overrides = value.Find("overrides"); overrides && overrides->IsObject()) {
            for (const auto& [target, fields] : overrides->Members()) {
                // An override that writes words is a problem even if the template has a localiser
                // there. For example "Bye" is reported and "7" is not.
                if (fields.IsObject() && HasLetter(TextOf(fields, "_text").value_or(""))) {
                    _problems.emplace_back(here, fmt::format("overrides {} with words without a key", target));
                }
            }
        }
        for (const auto& [key, member] : value.Members()) {
            // These two were handled above; any other member, such as the children, is searched
            // for further objects.
            if (key != "components" && key != "overrides") {
                Walk(member, here);
            }
        }
    }

    /// A text with words needs a localiser beside it that fills that text from a key.
    void CheckObject(const std::vector<ContentValue>& components, const std::string& place) {
        // Both flags are settled after the loop, so the text and its localiser may stand in either
        // order.
        bool hasWords = false;
        bool isLocalized = false;
        for (const ContentValue& component : components) {
            const std::string_view type = TextOf(component, "type").value_or("");
            if (type == "Text" && HasLetter(TextOf(component, "_text").value_or(""))) {
                hasWords = true;
            }
            for (const auto& [owner, field] : FilledFromKeys) {
                const std::string_view target = type == owner ? TextOf(component, field).value_or("") : "";
                if (target.starts_with("./")) {
                    // At the place "/Notice" the target "./Title:Text" becomes "/Notice/Title":
                    // the colon is at 7, so five characters are taken from position 2. Without a
                    // colon the count is huge and substr takes the rest.
                    _filledFromKeys.insert(place + "/" + std::string(target.substr(2, target.find(':') - 2)));
                }
            }
            if (std::ranges::find(Localizers, type) != std::end(Localizers)) {
                const std::string_view target = TextOf(component, "_textComponent").value_or("");
                const std::string_view key = TextOf(component, "_textKey").value_or("");
                // Both spellings count as a text on the localiser's own object; a target anywhere
                // else is reported.
                if ((target == ":Text" || target == ".") && !key.empty()) {
                    // Set even when the key turns out to be wrong, so that a bad key is reported
                    // once and not also as words without a localiser.
                    isLocalized = true;
                    if (!IsText(key)) {
                        _problems.emplace_back(place, fmt::format("the localiser's key {} is not a text", key));
                    }
                } else {
                    _problems.emplace_back(place, "a localiser without its own text or a key");
                }
            }
        }
        if (hasWords && !isLocalized) {
            _problems.emplace_back(place, "words without a localiser");
        }
    }

    static bool IsText(std::string_view key) {
        // Asking for the type makes a key that names another kind of asset fail like a missing
        // one. Errors other than ContentError pass through.
        try {
            Assets::Load(key, TypeOf<LocalizationKey>());
            return true;
        } catch (const ContentError&) {
            return false;
        }
    }

    std::string _file;
    std::vector<std::pair<std::string, std::string>> _problems;
    std::set<std::string> _filledFromKeys;
};

class LocalizedContentTest : public EngineTest {};

TEST_F(LocalizedContentTest, EveryTextIsWrittenInEveryLanguageWithTheSameSlotsAndInTheGamesFont) {
    const std::vector<std::shared_ptr<Locale>> locales =
        Assets::Load<LocaleContainer>("Localization/Locales#All")->GetAssets();
    // Also guards the use of front() below. The number has to change when a language is added.
    ASSERT_EQ(locales.size(), 3U);
    const std::shared_ptr<Font> font = Font::Default();
    int keyCount = 0;
    for (const std::string& file : ContentFiles::List(".assets.json")) {
        for (const auto& [name, value] : ContentDocument::Open(file).Root().Members()) {
            if (TextOf(value, "type") != "LocalizationKey") {
                continue;
            }
            ++keyCount;
            // ".assets.json" is 12 characters long, so "Localization/Rooms.assets.json" with the
            // name "Play" gives "Localization/Rooms#Play".
            const std::string path = fmt::format("{}#{}", file.substr(0, file.size() - 12), name);
            const auto key = Assets::Load<LocalizationKey>(path);
            // The first locale sets the slots that the others must match.
            const std::string original = key->Localize(locales.front());
            for (const std::shared_ptr<Locale>& locale : locales) {
                const std::string text = key->Localize(locale);
                EXPECT_FALSE(text.empty()) << path << " has no text in " << locale->LocalCode();
                EXPECT_EQ(Slots(text), Slots(original)) << path << " in " << locale->LocalCode() << ": " << text;
                for (const char32_t character : Utf8::Decode(text)) {
                    // Glyph 0 is the one a font draws for a character it does not have. Markup and
                    // slots are checked along with the words.
                    EXPECT_NE(font->GlyphOf(character).index, 0U)
                        << path << " in " << locale->LocalCode() << ": the font cannot draw "
                        << Utf8::Encode(character);
                }
            }
        }
    }
    // Without this the test would pass if the search found no keys at all.
    EXPECT_GT(keyCount, 0);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(LocalizedContentTest, EveryWordOnAScreenComesFromAKey) {
    std::vector<std::string> files = ContentFiles::List(".scene.json");
    std::ranges::copy(ContentFiles::List(".template.json"), std::back_inserter(files));
    // A known scene has to be in the list, or an empty list of files would pass unnoticed.
    ASSERT_THAT(files, testing::Contains("Scenes/Meta.scene.json"));
    std::vector<std::string> found;
    for (const std::string& file : files) {
        std::ranges::move(UnlocalizedWords(file).found, std::back_inserter(found));
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

TEST_F(LocalizedContentTest, EveryRoomsNameUnderItsCardHasAKeyThatSaysItInEnglish) {
    const auto pictures = Assets::Load<Match3::Runtime::RoomRenderedSpritesHolder>("Rooms/Rooms#Pictures");
    const auto english = Assets::Load<Locale>("Localization/Locales#English");
    ASSERT_GT(pictures->SpriteCount(), 0);
    for (int room = 0; room < pictures->SpriteCount(); ++room) {
        const std::shared_ptr<LocalizationKey> key = pictures->GetNameKey(room);
        // Stops the test here, since the next line uses the key.
        ASSERT_TRUE(key) << "the name of room " << room << ", " << pictures->GetName(room) << ", has no key";
        EXPECT_EQ(key->Localize(english), pictures->GetName(room)) << "room " << room;
    }
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(LocalizedContentTest, TheCheckFindsWordsWithoutAKeyAndLocalisersThatFillNothing) {
    // Four entries must stay silent: "Count" has no letters, "Done" has a localiser with a key,
    // "Number" is overridden with a digit, and the "Title" under "Notice" is filled by the popup.
    WriteContent("Words/Sample.template.json", R"({"children": [
        {"name": "Title", "components": [{"type": "Text", "_text": "Hello"}]},
        {"name": "Count", "components": [{"type": "Text", "_text": "12 / 30"}]},
        {"name": "Done", "components": [{"type": "Text", "_text": "Play"},
            {"type": "LocalizatorUIText", "_textComponent": ":Text", "_textKey": "Localization/Rooms#Play"}]},
        {"name": "Keyless", "components": [{"type": "Text"}, {"type": "LocalizatorRichText", "_textComponent": ":Text"}]},
        {"name": "Wrong", "components": [{"type": "Text"},
            {"type": "LocalizatorUIText", "_textComponent": ":Text", "_textKey": "Localization/Locales#English"}]},
        {"template": "Words/Other", "overrides": {"Label:Text": {"_text": "Bye"}, "Number:Text": {"_text": "7"}}},
        {"name": "Notice", "components": [{"type": "InformationPopup", "_title": "./Title:Text"}], "children": [
            {"name": "Title", "components": [{"type": "Text", "_text": "Given"}]},
            {"name": "Message", "components": [{"type": "Text", "_text": "Not given"}]}]}]})");
    WriteContent("Words/Other.template.json", R"({"children": [{"name": "Label"}, {"name": "Number"}]})");
    // ElementsAre wants these five in the order of the walk and nothing more. "Keyless" and
    // "Wrong" have no words, so a broken localiser is reported even beside an empty text.
    EXPECT_THAT(UnlocalizedWords("Words/Sample.template.json").found,
                testing::ElementsAre(testing::HasSubstr("/Title: words without a localiser"),
                                     testing::HasSubstr("/Keyless: a localiser without its own text or a key"),
                                     testing::HasSubstr("/Wrong: the localiser's key Localization/Locales#English"),
                                     testing::HasSubstr("overrides Label:Text with words without a key"),
                                     testing::HasSubstr("/Notice/Message: words without a localiser")));
}

}
}

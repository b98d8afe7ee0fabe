/*
 * Tests the path from JSON text to live objects: opening documents whole or in pieces, building
 * assets, templates and scenes from them, and reporting bad input with its file and place. Recipe
 * and Cook are small described types that the fixture's two content files refer to in both
 * directions. Later tests put folders of replacement files in use, for good or for a trial, and
 * check that new reads see them while objects already held stay as they were. Several tests count
 * live objects or parsed bytes, so they let frames run or take a reading first.
 */
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/ContentTrial.h"
#include "Engine/Rendering/Pixels.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Strings/Strings.h"
#include "Engine/Text/Font.h"
#include "Tests/Support/EngineTest.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <regex>

namespace Kestrane::Tests {
namespace {

using testing::HasSubstr;

// The gap between 0 and 7 is used by the tests: 7 is accepted as Sour, while 1 and -1 are refused.
enum class Flavour { Sweet, Sour = 7 };

class Recipe : public Asset {
public:
    // The names given here are the keys that content files use, so renaming one breaks the JSON in
    // the tests below.
    static void Describe(Type<Recipe>& type) {
        type.Is<Asset>().Field("flavour", &Recipe::flavour).Field("uses", &Recipe::uses).Field("pot", &Recipe::pot);
    }

    Flavour flavour = Flavour::Sweet;
    std::vector<std::shared_ptr<Recipe>> uses;
    // A reference and not an owner. The template's Cook owns its recipe through a shared pointer,
    // so owning the template from here would close a ring that never frees itself.
    Ref<GameObject> pot;
};

// Adds nothing to Recipe. It is there so that an entry of `uses` can be of a derived type.
class CakeRecipe final : public Recipe {};

class Cook final : public Component {
public:
    static void Describe(Type<Cook>& type) {
        type.Is<Component>()
            .Field("count", &Cook::count)
            .Field("tint", &Cook::tint)
            .Field("helper", &Cook::helper)
            .Field("recipe", &Cook::recipe)
            .Field("later", &Cook::later)
            .Field("served", &Cook::served)
            .Method("Add", &Cook::Add);
    }

    // Described as a method, so that a `served` list in a content file can call it by name.
    void Add(int amount) { count += amount; }

    int count = 0;
    Color tint;
    Ref<Cook> helper;
    std::shared_ptr<Recipe> recipe;
    AssetReference<Recipe> later;
    CallList<int> served;
};

KESTRANE_TYPE(Recipe);
KESTRANE_TYPE(CakeRecipe, Recipe);
KESTRANE_TYPE(Cook);

/// A value and all that it holds, as text, to tell two trees apart.
std::string Describe(const ContentValue& value) {
    if (value.IsNull()) {
        return "null";
    }
    if (value.IsBool()) {
        return value.AsBool() ? "true" : "false";
    }
    if (value.IsNumber()) {
        return fmt::format("{}", value.AsNumber());
    }
    if (value.IsString()) {
        return fmt::format("'{}'", value.AsText());
    }
    std::vector<std::string> parts;
    if (value.IsArray()) {
        std::ranges::transform(value.Items(), std::back_inserter(parts), &Describe);
        return fmt::format("[{}]", fmt::join(parts, ", "));
    }
    // What is left at this point is an object. Members are written in the order they are kept, so
    // two trees that differ in order differ in text as well.
    for (const auto& [name, member] : value.Members()) {
        parts.push_back(fmt::format("{}: {}", name, Describe(member)));
    }
    return fmt::format("{{{}}}", fmt::join(parts, ", "));
}

/// A document's text, of `entries` members of every kind of value, with comments, escapes and lists in lists.
std::string ManyKindsOfValue(int entries) {
    // Starts with the three bytes of a UTF-8 byte order mark, which the parser has to step over
    // before the comment.
    std::string text = "\xEF\xBB\xBF// a mark, then a comment\n{";
    for (int entry = 0; entry < entries; ++entry) {
        // Entry 3, for example, has count 3 * 37 - 500 = -389, share 21e-3, on false, a list
        // starting with -3 and a name of three x's. The changing lengths move the places where a
        // step runs out of budget.
        text += fmt::format(
            R"({}"Entry\"{}\u00e9": {{"count": {}, "big": 18446744073709551615, "low": -9223372036854775808,)"
            R"( "share": {}e-3, "on": {}, "none": null, /* between */ "empty": {{}}, "nothing": [],)"
            "\n  \"lists\": [[{}, [\"a\\tb\", {{\"deep\": [true, false, {{}}]}}]], []], \"name\": \"{}\"}}",
            entry == 0 ? "" : ",\n", entry, entry * 37 - 500, entry * 7, entry % 2 == 0 ? "true" : "false", -entry,
            std::string(static_cast<std::size_t>(entry % 13), 'x'));
    }
    return text + "\n} // the end\n";
}

/// Opens the file a piece at a time, each step given `budget` bytes: the steps it took, and whether each but the
/// last spent its budget, and no more than one value past it.
std::pair<int, bool> OpenInPieces(const std::string& name, std::int64_t budget) {
    ContentDocument::Opening opening(name);
    int steps = 0;
    bool isEachSpent = true;
    for (bool isOpen = false; !isOpen; ++steps) {
        std::int64_t left = budget;
        isOpen = opening.Step(left);
        // Step takes what it used off `left`. A value under way may be finished past zero, up to
        // 200 bytes, but stopping with budget left counts as a failure unless the file is done.
        isEachSpent = isEachSpent && (isOpen || (left <= 0 && left > -200));
    }
    return {steps, isEachSpent};
}

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        // Tart and the Pot template point at each other, which is allowed because `pot` does not
        // own. Hen and Egg own each other and cannot be built, so they do harm only when one of
        // them is asked for.
        WriteContent("Recipes.assets.json", R"({
            "Jam": {"type": "Recipe", "id": "jam", "flavour": "Sour"},
            "Pickle": {"type": "Recipe", "id": "pickle", "flavour": 7},
            "Tart": {"type": "Recipe", "id": "tart", "pot": "Pot", "uses": ["#Jam", {"type": "CakeRecipe"}]},
            "Hen": {"type": "Recipe", "id": "hen", "uses": ["#Egg"]},
            "Egg": {"type": "Recipe", "id": "egg", "uses": ["#Hen"]}})");
        // The lid's helper "/" means the root of the template it was written in. Of the two calls
        // in `served`, the first passes on the raised value and the second passes 100 whatever was
        // raised.
        WriteContent("Pot.template.json", R"({
            "components": [{"type": "Cook", "count": 1, "helper": "./Lid", "recipe": "Recipes#Tart",
                            "served": [{"target": "./Lid", "method": "Add"},
                                       {"target": "./Lid", "method": "Add", "argument": 100}]}],
            "children": [{"name": "Lid", "components": [{"type": "Cook", "helper": "/", "later": "Recipes#Jam"}]}]})");
    }
};

TEST_F(ContentTest, APlacedTemplateKeepsItsOwnReferencesAndTakesOverrides) {
    // Override keys name an object, a component, or both: ":Cook" is on the template's root, "Lid"
    // is the child itself and "Lid:Cook" the child's component. "/Chef" in an override is looked
    // up in the scene, unlike the paths inside the template.
    WriteContent("Kitchen.scene.json", R"({"roots": [
        {"name": "Chef", "components": [{"type": "Cook", "helper": "/Stove/Big/Lid"}]},
        {"name": "Stove", "layer": "Room", "children": [
            {"template": "Pot"},  // as it is
            {"template": "Pot", "name": "Big", "scale": 2, "overrides": {
                ":Cook": {"count": 5, "tint": "#FF000080"}, "Lid": {"active": false}, "Lid:Cook": {"helper": "/Chef"}}}]}]})");
    const std::vector<Ref<GameObject>> roots = SceneManager::Load("Kitchen")->RootObjects();
    const auto plain = roots[1]->GetTransform()->Find("Pot")->GetComponent<Cook>();
    const auto big = roots[1]->GetTransform()->Find("Big")->GetComponent<Cook>();

    EXPECT_EQ(plain->count, 1);
    // The lid's "/" led to the placed pot and not to a root of the scene.
    EXPECT_TRUE(plain->helper->helper == plain);
    // Set on Stove alone, so it has to come down through the pot to its lid.
    EXPECT_EQ(plain->helper->GetGameObject()->GetLayer(), Layer::Room);
    EXPECT_EQ(big->count, 5);
    // The colour's last two digits are its alpha: 80 in hexadecimal is 128 of 255.
    EXPECT_EQ(big->tint, (Color{1, 0, 0, 128.0F / 255}));
    EXPECT_FALSE(big->helper->IsActiveAndEnabled());
    // A round trip from the lid to Chef by the override, and from Chef back to the lid by the
    // scene path.
    EXPECT_TRUE(big->helper->helper->helper == big->helper);
}

TEST_F(ContentTest, AssetsAreSharedFoundByIdAndMayPointBackAtTheirTemplate) {
    // Asked for by id here and by file and name two lines on. Both ways must lead to one shared
    // object.
    const std::shared_ptr<Recipe> tart = Assets::Load<Recipe>("tart");
    EXPECT_EQ(tart->ToString(), "Tart (Recipe)");
    EXPECT_EQ(tart->uses[0], Assets::Load<Recipe>("Recipes#Jam"));
    EXPECT_EQ(EnumName(tart->uses[0]->flavour), "Sour");
    EXPECT_EQ(Assets::Load<Recipe>("pickle")->flavour, Flavour::Sour) << "a value may be given by its number";
    EXPECT_TRUE(Cast<CakeRecipe>(tart->uses[1]));
    EXPECT_TRUE(tart->pot->IsTemplate());

    const auto cook = tart->pot->Clone()->GetComponent<Cook>();
    // Cloning copies the objects of the template but not its assets, so the clone holds the very
    // same recipe.
    EXPECT_EQ(cook->recipe, tart);
    // Written as "Recipes#Jam" in the file, but kept as the asset's id.
    EXPECT_EQ(cook->helper->later.AssetGUID(), "jam");
    cook->served.Raise(5);
    // Raising 5 calls Add twice on the clone's lid: 5 + 100 = 105.
    EXPECT_EQ(cook->helper->count, 105);
    EXPECT_EQ(tart->pot->GetComponent<Cook>()->helper->count, 0) << "the clone's calls must reach the clone";
}

TEST_F(ContentTest, ALoadEndsLaterTellsLateSubscribersAndHoldsItsAsset) {
    const std::shared_ptr<AssetLoad> load = Assets::LoadAsync("Recipes#Jam");
    const std::shared_ptr<AssetLoad> missing = Assets::LoadAsync("Recipes#Soup");
    EXPECT_FALSE(load->IsDone());
    RunFrames();
    int told = 0;
    // The load has already ended when this handler is added, so it is told late, and two frames
    // must not tell it twice.
    load->WhenDone([&told] { ++told; });
    RunFrames(2);
    EXPECT_EQ(told, 1);
    // A failed asynchronous load reports through its status instead of throwing from the frame.
    EXPECT_EQ(missing->Status(), OperationStatus::Failed);

    // A reference does not keep its target, so the load is the holder that the next lines test:
    // the asset outlives one sweep and goes with the next, once released.
    const Ref<Recipe> jam = load->Result<Recipe>();
    Assets::ReleaseUnreferenced();
    EXPECT_TRUE(jam);
    load->Release();
    Assets::ReleaseUnreferenced();
    EXPECT_FALSE(jam);
}

TEST_F(ContentTest, BadContentGivesOneErrorWithTheFileAndThePlaceAndLeavesNothingBehind) {
    WriteContent("Loop.template.json", R"({"children": [{"template": "Loop"}]})");
    WriteContent("Nameless.asset.json", R"({"type": "Recipe"})");
    WriteContent("Blank.asset.json", R"({"type": "Recipe", "id": ""})");
    WriteContent("Twin.asset.json", R"({"type": "Recipe", "id": "twin", "uses": ["Twin2"]})");
    WriteContent("Twin2.asset.json", R"({"type": "Recipe", "id": "twin"})");
    // Each pair is the text of one component, placed in a scene by the loop below, and a part of
    // the message it must give. The helper files above serve the cases that fail in a second file.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\n\n{", "line 3"},
        {R"({"type": "Baker"})", "roots[A].components[Baker].type: unknown type 'Baker'"},
        {R"({"type": "Recipe"})", "cannot stand where a Component is expected"},
        {R"({"type": "Cook", "cuont": 1})", "components[Cook].cuont: Cook has no such field"},
        {R"({"type": "Cook", "count": 1.5})", "count: expected a whole number"},
        {R"({"type": "Cook", "tint": "red"})", "tint: expected a colour"},
        {R"({"type": "Cook", "helper": "./B"})", "helper: there is no object './B'"},
        {R"({"type": "Cook", "later": "../Recipes#Jam"})", "later: there is no content"},
        {R"({"type": "Cook", "recipe": {"flavour": "Salty"}})", "'Salty' is none of Sweet, Sour"},
        {R"({"type": "Cook", "recipe": {"flavour": 1}})", "recipe.flavour: 1 is none of Sweet, Sour"},
        {R"({"type": "Cook", "recipe": {"flavour": -1}})", "recipe.flavour: -1 is none of Sweet, Sour"},
        {R"({"type": "Cook", "recipe": "Recipes#Hen"})", "in a cycle"},
        {R"({"type": "Cook", "recipe": "Nameless"})", "Nameless.asset.json: top level: \"id\" is missing"},
        {R"({"type": "Cook", "recipe": "Blank"})", "Blank.asset.json: id: an id cannot be empty"},
        {R"({"type": "Cook", "recipe": "Twin"})", "'Twin' has the same id"},
        {R"({"type": "Cook", "helper": "Loop"})", "'Loop' holds itself"},
        {R"({"type": "Cook", "served": [{"target": ".", "method": "Burn"}]})", "has no method 'Burn'"},
        {std::string(10000, '[') + std::string(10000, ']'), "nests too deeply"},
    };
    // Lets earlier work settle before the count that each case is measured against.
    RunFrames();
    const int liveObjects = Object::LiveCount();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // A new name for each case, so that no result of an earlier scene can answer for this one.
        const std::string path = "Bad" + std::to_string(index);
        WriteContent(path + ".scene.json", R"({"roots": [{"name": "A", "components": [)" + cases[index].first + "]}]}");
        std::shared_ptr<SceneLoad> load = SceneManager::LoadAsync(path);
        RunFrames();
        EXPECT_THAT(load->ErrorMessage(), testing::AllOf(testing::StartsWith(path), HasSubstr(cases[index].second)));
        // The load is dropped before counting, as whatever it still holds would show up as left
        // behind.
        load.reset();
        EXPECT_EQ(Object::LiveCount(), liveObjects) << cases[index].second;
    }
}

TEST_F(ContentTest, ASpriteIsRefusedNamingItUnlessItsRectangleIsInsideItsPageAndThePageIsOfTheIndexsSize) {
    // Read from the picture itself, so the cases hold whatever size the page has.
    const Vector2Int page = Pixels::PngSize(ContentFiles::Read("Art/Pages/Board0.png"));
    // An empty message means the sprite must load. The first two cases touch the page's far edges
    // exactly, which is still inside. A case's position is the number in its sprite's name and in
    // its message, so a new case belongs at the end, or the numbers after it must change.
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("[{}, {}, 172, 172], \"pageSize\": [{}, {}]", page.x - 172, page.y - 172, page.x, page.y), ""},
        {fmt::format("[0, 0, {}, {}], \"pageSize\": [{}, {}]", page.x, page.y, page.x, page.y), ""},
        {fmt::format("[5000, 5000, 172, 172], \"pageSize\": [{}, {}]", page.x, page.y),
         fmt::format("Art/Test/2.rect: [5000, 5000, 172, 172] is not inside its page 'Art/Pages/Board0.png' of {}x{}",
                     page.x, page.y)},
        {fmt::format("[-500, -500, 172, 172], \"pageSize\": [{}, {}]", page.x, page.y),
         "Art/Test/3.rect: [-500, -500, 172, 172] is not inside"},
        {fmt::format("[{}, 0, 172, 172], \"pageSize\": [{}, {}]", page.x - 100, page.x, page.y), "Art/Test/4.rect: "},
        {fmt::format("[0, 0, 172, -1], \"pageSize\": [{}, {}]", page.x, page.y), "Art/Test/5.rect: "},
        {"[0, 0, 172, 172], \"pageSize\": [8192, 8192]",
         fmt::format("Art/Test/6.pageSize: the page 'Art/Pages/Board0.png' is {}x{}", page.x, page.y)},
        // Each edge of the page on its own.
        {fmt::format("[-1, 0, 172, 172], \"pageSize\": [{}, {}]", page.x, page.y), "Art/Test/7.rect: "},
        {fmt::format("[0, -1, 172, 172], \"pageSize\": [{}, {}]", page.x, page.y), "Art/Test/8.rect: "},
        {fmt::format("[0, {}, 172, 172], \"pageSize\": [{}, {}]", page.y - 100, page.x, page.y), "Art/Test/9.rect: "},
        {fmt::format("[0, 0, -1, 172], \"pageSize\": [{}, {}]", page.x, page.y), "Art/Test/10.rect: "},
    };
    // All cases go into one index, so the good sprites must load although broken ones stand beside
    // them.
    std::string index = "{";
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        index += fmt::format(
            R"({}"Art/Test/{}": {{"page": "Art/Pages/Board0.png", "rect": {}, "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}})",
            number == 0 ? "" : ",", number, cases[number].first);
    }
    WriteContent("Art/Sprites.json", index + "}");
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        const std::string name = fmt::format("Art/Test/{}", number);
        SCOPED_TRACE(name);
        const std::string& problem = cases[number].second;
        if (problem.empty()) {
            // The texture is the whole page, not the sprite's rectangle.
            EXPECT_EQ(Assets::Load<Sprite>(name)->GetTexture()->Size(), page);
        } else {
            EXPECT_THAT([&] { Assets::Load<Sprite>(name); },
                        testing::ThrowsMessage<ContentError>(HasSubstr("Art/Sprites.json: " + problem)));
        }
    }
}

TEST_F(ContentTest, AFolderPutInUseIsReadFromThenOnAndWhatWasReadBeforeItKeepsWhatItHas) {
    WriteContent("Notes.json", R"({"note": "shipped"})");
    const std::shared_ptr<Recipe> jamBefore = Assets::Load<Recipe>("Recipes#Jam");
    const auto noteOf = [] { return ContentDocument::Open("Notes.json").Root()["note"].As<std::string>(); };
    // Position on the page and size of the page, which together tell whether the index and the
    // picture are the old or the new ones.
    const auto buttonRect = [](std::string_view name) {
        const std::shared_ptr<Sprite> sprite = Assets::Load<Sprite>(name);
        return std::pair(sprite->Uv(), sprite->GetTexture()->Size());
    };
    const auto redButton = buttonRect("Art/Interface/ButtonRed");
    const auto greenButton = buttonRect("Art/Interface/ButtonGreen");
    // The test moves the green button to where the red one is, which proves nothing if they
    // already share a place.
    ASSERT_NE(redButton.first, greenButton.first);
    const std::shared_ptr<Font> fontBefore = Font::Default();
    EXPECT_EQ(noteOf(), "shipped");

    const TemporaryFolder label;
    const auto write = [&label](const std::string& name, std::string_view text) {
        std::filesystem::create_directories((label.Path() / name).parent_path());
        std::ofstream(label.Path() / name, std::ios::binary) << text;
    };
    write("Notes.json", R"({"note": "served"})");
    write("Recipes.assets.json", R"({"Jam": {"type": "Recipe", "id": "jam", "flavour": "Sweet"}})");
    // A real font under another font's name, so it loads properly and yet comes from different
    // bytes.
    write("Fonts/Quicksand-Bold.ttf", ContentFiles::Read("Fonts/Quicksand-Light.ttf"));
    const std::string index = ContentFiles::Read("Art/Sprites.json");
    // A member of a sprite's line of the index, whole and as its value alone.
    const auto member = [&index](std::string_view sprite, std::string_view key) {
        std::smatch found;
        // The dot does not match a line break, so the search stays within the sprite's own line.
        // The first group is the key with its value, the second the value alone, either a
        // bracketed list or a quoted text.
        const std::regex line(fmt::format(R"~("{}": \{{.*?("{}": (\[[^\]]*\]|"[^"]*")))~", sprite, key));
        EXPECT_TRUE(std::regex_search(index, found, line)) << sprite << " has no " << key;
        // Copied into strings here, as the match only points into the index text.
        return std::pair(found[1].str(), found[2].str());
    };
    const std::string green = member("Art/Interface/ButtonGreen", "rect").first;
    // Both quotation marks go, leaving a path that can be written to.
    const std::string greenPage = Strings::Replace(member("Art/Interface/ButtonGreen", "page").second, "\"", "");
    // The green button's page is served as a picture of another size, and the green button stands where the red one
    // does on its own page.
    const std::string carousel = ContentFiles::Read("Art/Pages/Carousel0.png");
    const Vector2Int served = Pixels::PngSize(carousel);
    write(greenPage, carousel);
    // Replaces the green button's rectangle, then its page size. The size has to agree with the
    // picture now served, or the sprite would be refused.
    write("Art/Sprites.json",
          Strings::Replace(
              Strings::Replace(index, green, R"("rect": )" + member("Art/Interface/ButtonRed", "rect").second),
              member("Art/Interface/ButtonGreen", "pageSize").first,
              fmt::format(R"("pageSize": [{}, {}])", served.x, served.y)));

    // From here on the folder's files stand in front of the shipped ones of the same name.
    ContentFiles::AddRoot(label.Path());
    EXPECT_EQ(noteOf(), "served");
    EXPECT_EQ(EnumName(Assets::Load<Recipe>("Recipes#Jam")->flavour), "Sweet");
    EXPECT_EQ(EnumName(jamBefore->flavour), "Sour") << "an asset in use was changed under its holder";
    const auto servedGreen = buttonRect("Art/Interface/ButtonGreen");
    EXPECT_EQ(servedGreen.second, served) << "the picture pages were kept from before";
    // Positions are fractions of a page, and the two pages differ in width, so each is multiplied
    // by its own width to compare pixels.
    EXPECT_NEAR(servedGreen.first.x * served.x, redButton.first.x * redButton.second.x, 1e-3F)
        << "the sprite index was kept from before";
    // The default font must be looked up again as well, and be the same object as the asset loaded
    // by name.
    EXPECT_NE(Font::Default(), fontBefore);
    EXPECT_EQ(Font::Default(), Assets::Load<Font>("Fonts/Quicksand-Bold"));

    // Taking the folder away must undo all of it, for documents, assets and sprites alike.
    ContentFiles::RemoveRoot(label.Path());
    EXPECT_EQ(noteOf(), "shipped");
    EXPECT_EQ(EnumName(Assets::Load<Recipe>("Recipes#Jam")->flavour), "Sour");
    EXPECT_EQ(buttonRect("Art/Interface/ButtonGreen"), greenButton);
}

TEST_F(ContentTest, WhatIsReadWithAFolderOfItsOwnIsNeverTakenForTheTreesLater) {
    WriteContent("Notes.json", R"({"note": "shipped"})");
    const auto noteOf = [] { return ContentDocument::Open("Notes.json").Root()["note"].As<std::string>(); };
    const TemporaryFolder label;
    std::ofstream(label.Path() / "Notes.json") << R"({"note": "served"})";
    const TemporaryFolder other;
    // Read as a trial would without its documents of its own: the tree that follows is a tree like any other.
    std::shared_ptr<ContentRoots> tree;
    // The tree starts empty and is filled by the call. The folder is in use only while the action
    // runs.
    ContentFiles::ReadWithRoot(label.Path(), tree, [&] { EXPECT_EQ(noteOf(), "served"); });
    // This folder is empty, so adding it changes which tree is in use but not what the note says.
    // An answer of "served" would mean the document read with `label` had been taken over.
    ContentFiles::AddRoot(other.Path());
    EXPECT_EQ(noteOf(), "shipped");
    ContentFiles::RemoveRoot(other.Path());
    EXPECT_EQ(noteOf(), "shipped");
}

TEST_F(ContentTest, ATrialsDefaultFontIsGoneOnceItEndsAndTheGamesStaysAsItWas) {
    const std::shared_ptr<Font> fontBefore = Font::Default();
    const TemporaryFolder label;
    std::filesystem::create_directories(label.Path() / "Fonts");
    std::ofstream(label.Path() / "Fonts/Quicksand-Bold.ttf", std::ios::binary)
        << ContentFiles::Read("Fonts/Quicksand-Light.ttf");
    // Weak, so that the test itself does not keep the trial's font alive.
    std::weak_ptr<Font> tried;
    ContentTrial::Run(label.Path(), [&] {
        tried = Font::Default();
        EXPECT_NE(tried.lock(), fontBefore);
    });
    EXPECT_TRUE(tried.expired()) << "the trial's font is kept";
    EXPECT_EQ(Font::Default(), fontBefore);
}

TEST_F(ContentTest, ATrialThatHasReadThousandsOfAssetsOrDocumentsLetsGoOfThemOverSteps) {
    constexpr int Count = 3'000;
    const TemporaryFolder label;
    std::string recipes = "{";
    std::filesystem::create_directories(label.Path() / "Notes");
    for (int index = 0; index < Count; ++index) {
        recipes += fmt::format(R"({}"R{}": {{"type": "Recipe", "id": "r{}"}})", index == 0 ? "" : ",", index, index);
        std::ofstream(label.Path() / fmt::format("Notes/{}.json", index)) << R"({"note": 1})";
    }
    std::ofstream(label.Path() / "Many.assets.json") << recipes << "}";
    // The first read fills the trial with a template and thousands of assets, the second with
    // thousands of parsed documents. Closing has to spread the release of both.
    const Action<> reads[] = {
        [] {
            Assets::Load(std::string("Pot"), TypeOf<GameObject>());
            for (int index = 0; index < Count; ++index) {
                Assets::Load<Recipe>(fmt::format("Many#R{}", index));
            }
        },
        [] {
            for (int index = 0; index < Count; ++index) {
                ContentDocument::Open(fmt::format("Notes/{}.json", index));
            }
        },
    };
    // The baseline is taken after a frame, so objects still waiting to go are not counted as the
    // trial's.
    RunFrames();
    const int liveBefore = Object::LiveCount();
    for (const Action<>& read : reads) {
        ContentTrial trial(label.Path());
        trial.Read(read);
        int steps = 0;
        int mostForgotten = 0;
        // The limit on steps ends the loop even if closing never reports that it is done.
        for (bool isClosed = false; !isClosed && steps < 10'000; ++steps) {
            // A fresh 16 KiB for each step; the rest of the last one is not carried over.
            std::int64_t budget = 16 << 10;
            const int live = Object::LiveCount();
            isClosed = trial.Close(budget);
            // Keeps the largest drop in live objects over one step, which must stay below 3000 / 4
            // = 750.
            mostForgotten = std::max(mostForgotten, live - Object::LiveCount());
        }
        EXPECT_GT(steps, 8);
        EXPECT_LT(mostForgotten, Count / 4) << "objects forgotten in one step";
        RunFrames();
        EXPECT_EQ(Object::LiveCount(), liveBefore) << "the template or the assets are left";
    }
}

TEST_F(ContentTest, AMemberOfAFileOfTensOfThousandsIsFoundByItsNameNotByAWalk) {
    constexpr int Count = 60'000;
    std::string text = "{";
    for (int index = 0; index < Count; ++index) {
        text += fmt::format(R"("Art/Extra/Sprite{}": {},)", index, index);
    }
    // A second member named Sprite0. It stands last, so a lookup that let later members win would
    // find -1.
    text += R"("Art/Extra/Sprite0": -1})";
    WriteContent("Index.json", text);
    const ContentValue root = ContentDocument::Open("Index.json").Root();
    // Started after the file is opened, so parsing is left out. Any work put off until the first
    // lookup is timed.
    const auto begun = std::chrono::steady_clock::now();
    std::int64_t sum = 0;
    for (int index = 0; index < Count; ++index) {
        sum += root[fmt::format("Art/Extra/Sprite{}", index)].As<int>();
    }
    // Each in turn, as a walk would: some two billion names compared.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
    // The numbers 0 to 59999 add up to 1799970000; finding the -1 would give one less. The product
    // before halving is about 3.6 billion, too much for a 32-bit int, hence the wider type.
    EXPECT_EQ(sum, std::int64_t{Count} * (Count - 1) / 2) << "the first of two members of one name is the one found";
    EXPECT_FALSE(root.Find("Art/Extra/Nothing"));
    EXPECT_EQ(root["Art/Extra/Sprite7"].As<int>(), 7);
}

TEST_F(ContentTest, AFileOpenedAPieceAtATimeIsTheTreeOfItsWholeTextAndALargeOneTakesManySteps) {
    // In the smallest pieces, each step stops at another place; in a frame's, a large file takes many frames.
    const std::tuple<int, std::int64_t, int> cases[] = {
        {60, 1, 2'000}, {60, 7, 400}, {300, 100, 400}, {10'000, 256 << 10, 8}, {300, 1 << 30, 1}};
    // Each case gives the number of entries, the bytes for a step and the fewest steps expected.
    // The last has a budget larger than its file, so a single step is enough.
    for (const auto& [entries, budget, fewestSteps] : cases) {
        SCOPED_TRACE(fmt::format("{} entries, {} bytes a step", entries, budget));
        const std::string text = ManyKindsOfValue(entries);
        // The name holds both numbers, so no case finds a document that another one has already
        // opened.
        const std::string name = fmt::format("Pieces{}-{}.json", entries, budget);
        WriteContent(name, text);
        const auto [steps, isEachSpent] = OpenInPieces(name, budget);
        EXPECT_GE(steps, fewestSteps) << text.size() << " bytes";
        EXPECT_TRUE(isEachSpent);
        // Read after the pieces are done and before Open, so that any growth would be parsing done
        // by Open.
        const std::int64_t parsedBefore = ContentDocument::ParsedBytes();
        const ContentValue pieces = ContentDocument::Open(name).Root();
        EXPECT_EQ(ContentDocument::ParsedBytes(), parsedBefore) << "what was opened in pieces was parsed again";
        // Built straight from the text, as the tree to compare with. It comes after the byte count
        // is checked, since it parses.
        const ContentDocument whole(name, text);
        EXPECT_EQ(Describe(pieces), Describe(whole.Root()));
        // Looks up the last entry by its unescaped name. With 60 entries that is number 59, whose
        // count is 59 * 37 - 500 = 1683.
        EXPECT_EQ(pieces[fmt::format("Entry\"{}\u00e9", entries - 1)]["count"].As<int>(), (entries - 1) * 37 - 500);
    }
}

TEST_F(ContentTest, AFileOpenedAPieceAtATimeWhileTheTreeChangesIsOpenedAgainFromTheFileThenInUse) {
    WriteContent("Changing.json", ManyKindsOfValue(300));
    const TemporaryFolder label;
    std::ofstream(label.Path() / "Changing.json") << R"({"served": true})";
    ContentDocument::Opening opening("Changing.json");
    std::int64_t budget = 1 << 10;
    // The opening has to be unfinished when the tree changes, or the rest would test nothing.
    ASSERT_FALSE(opening.Step(budget));

    ContentFiles::AddRoot(label.Path());
    // The first of these steps gets only what the step before left over; later ones get a full 1
    // KiB.
    while (!opening.Step(budget)) {
        budget = 1 << 10;
    }
    // The shipped file has no member "served", so this also fails if the half-read text was
    // carried on.
    EXPECT_TRUE(ContentDocument::Open("Changing.json").Root()["served"].As<bool>());
    ContentFiles::RemoveRoot(label.Path());
}

TEST_F(ContentTest, AMalformedFileOpenedAPieceAtATimeFailsWithTheMessageOfItsWholeText) {
    const std::string lead = "{\"fine\": [1, {\"x\": true}, \"y\"],\n \"more\": {\"z\": [[], {}]},\n ";
    const std::pair<std::string, std::string> cases[] = {
        {lead + R"("a": [1, 2 3]})", "line 3: Missing a comma or ']' after an array element."},
        {lead + R"("a": {"b": 1 "c": 2}})", "line 3: Missing a comma or '}' after an object member."},
        {lead + "\"a\": 1,\n \"b\" 2}", "line 4: Missing a colon after a name of object member."},
        {lead + R"("a": [1, 2, ]})", "line 3: Invalid value."},
        {lead + R"("a": "x".5})", "line 3: Missing a comma or '}' after an object member."},
        {lead + R"("a": [1, 2]} {})", "line 3: The document root must not be followed by other values."},
        {lead + R"("a": [1, 2])", "line 3: Missing a comma or '}' after an object member."},
        {lead + R"("a": 1 /* never closed)", "line 3: "},
        {lead + R"("a": "never closed)", "line 3: Missing a closing quotation mark in string."},
        {lead + R"("a": nul})", "line 3: Invalid value."},
        {lead + R"("a": )" + std::string(120, '[') + std::string(120, ']') + "}",
         "top level: the file nests too deeply"},
        {"", "line 1: The document is empty."},
    };
    int file = 0;
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        std::string whole;
        // The message from parsing the whole text at once is the standard for the pieces below.
        try {
            ContentDocument("Bad.json", text);
        } catch (const ContentError& error) {
            whole = error.what();
        }
        EXPECT_THAT(whole, testing::StartsWith("Bad.json: " + message));
        // From one byte a step up to a budget that takes in the whole file.
        for (const std::int64_t budget : {1, 5, 64, 1 << 20}) {
            // A new file for each case and budget, so that no failure is answered from an earlier
            // one.
            const std::string name = fmt::format("Bad{}.json", ++file);
            WriteContent(name, text);
            ContentDocument::Opening opening(name);
            std::string pieces;
            try {
                // Runs until a step throws. If the file were accepted, `pieces` would stay empty
                // and the comparison would fail.
                for (std::int64_t left = budget; !opening.Step(left); left = budget) {
                }
            } catch (const ContentError& error) {
                pieces = error.what();
            }
            EXPECT_EQ(pieces, Strings::Replace(whole, "Bad.json", name)) << budget << " bytes a step";
            // Opening the file normally after the failed attempt must give the same message again.
            EXPECT_THAT([&] { ContentDocument::Open(name); },
                        testing::ThrowsMessage<ContentError>(testing::StrEq(pieces)));
        }
    }
}

}

// Compares the bytes parsed before the failure with the size of the file. The 120 opening brackets
// alone go too deep, and about 750 KB of values follow them.
TEST_F(ContentTest, AFileThatNestsTooDeeplyIsRefusedWhereItGoesTooDeepNotOnceItsRestIsParsed) {
    // A megabyte of values behind the list that goes too deep.
    std::string text = std::string(120, '[');
    for (int index = 0; index < 250'000; ++index) {
        text += "1, ";
    }
    text += "1" + std::string(120, ']');
    WriteContent("Deep.json", text);
    ContentDocument::Opening opening("Deep.json");
    const std::int64_t parsedBefore = ContentDocument::ParsedBytes();
    // Enough for one step to read far into the values, so that stopping early is due to the depth
    // and not to the budget.
    std::int64_t budget = 256 << 10;
    EXPECT_THAT([&] { opening.Step(budget); }, testing::ThrowsMessage<ContentError>(
                                                   testing::StrEq("Deep.json: top level: the file nests too deeply")));
    // Under 1 KiB: the brackets and little more.
    EXPECT_LT(ContentDocument::ParsedBytes() - parsedBefore, 1 << 10);
}

}

/*
 * Exercises DownloadedContentCheck with labels: folders of files that take the place of shipped
 * content of the same name. Most tests change one piece of a shipped file, write it to a new
 * folder and compare the message of the ContentError, if one is thrown, with what they expect.
 * Check runs to the end in one call, while Begin returns a step that the caller repeats with a
 * fresh budget until it reports that it is done, which lets the later tests watch how the work is
 * divided. Other tests confirm that the game's own pages, documents and objects are as they were
 * afterwards.
 */
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Rendering/Pixels.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Strings/Strings.h"
#include "Game/EntryPoint/DownloadedContentCheck.h"
#include "Match3/Levels/Level.h"
#include "Match3/Requirements/MovesRequirement.h"
#include "Tests/Support/EngineTest.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <numeric>
#include <random>
#include <regex>

namespace Kestrane::Tests {
namespace {

using Game::Runtime::DownloadedContentCheck;

// Most altered cases start from the kitchen level. The bathroom level serves those that alter
// gravityDir, since the text to replace has to occur in the file.
constexpr std::string_view Kitchen = "Levels/00-Kitchen.asset.json";
constexpr std::string_view Bathroom = "Levels/05-Bathroom.asset.json";

/// A label's files in a folder of their own, checked against the game's content.
class DownloadedContentCheckTest : public EngineTest {
protected:
    /// The shipped file with one piece of its text replaced.
    static std::string Changed(std::string_view name, std::string_view from, std::string_view to) {
        const std::string shipped = ContentFiles::Read(name);
        // If the piece were gone, the replacement would change nothing and the case would quietly
        // test the shipped file. This expectation reports that by name.
        EXPECT_NE(shipped.find(from), std::string::npos) << name << " no longer holds " << from;
        return Strings::Replace(shipped, from, to);
    }

    /// The green button's rect, as its line of the index writes it.
    static std::string GreenButtonRect() {
        const std::string index = ContentFiles::Read("Art/Sprites.json");
        // The match holds iterators into the index text, so that text must stay alive until the
        // captured part is returned as a string of its own.
        std::smatch found;
        // The lazy part stops at the first rect after the button's name. A dot does not match a
        // line break here, so the name and its rect have to share a line.
        EXPECT_TRUE(
            std::regex_search(index, found, std::regex(R"~("Art/Interface/ButtonGreen": \{.*?("rect": \[[^\]]*\]))~")));
        return found[1];
    }

    // The goals span several lines, so the pattern uses [\s\S] where a dot would stop at the first
    // line break. It ends at the first closing bracket that is indented by exactly two spaces and
    // followed by a comma, so brackets nested deeper do not end it. Without a match the text comes
    // back unchanged, and the case that expects "no goals" fails.
    static std::string WithoutGoals() {
        const std::string shipped = ContentFiles::Read(Kitchen);
        return std::regex_replace(shipped, std::regex(R"("_goals": \[[\s\S]*?\n  \],)"), R"("_goals": [],)");
    }

    /// A label of these files in a folder of its own, which stays until the test ends.
    std::filesystem::path WriteLabel(const std::vector<std::pair<std::string, std::string>>& files) {
        // The counter is raised before use, giving folders 1, 2, 3 and so on, so two labels of one
        // test never mix their files.
        const std::filesystem::path label = _labels.Path() / std::to_string(++_labelCount);
        for (const auto& [name, text] : files) {
            // An output stream does not create folders, so the parents are made first. Binary mode
            // keeps the bytes of pictures and sounds as they are, and the temporary stream closes
            // at the end of its statement, so the file is complete before the check opens it.
            std::filesystem::create_directories((label / name).parent_path());
            std::ofstream(label / name, std::ios::binary) << text;
        }
        return label;
    }

    /// What the check says of a label of these files: nothing if it passes. The files stay until the test ends.
    std::string Check(const std::vector<std::pair<std::string, std::string>>& files) {
        const std::filesystem::path label = WriteLabel(files);
        std::vector<std::string> names;
        // The names keep the order of the files, which matters where a label holds more than one
        // broken file and the first is to be reported.
        for (const auto& [name, text] : files) {
            names.push_back(name);
        }
        // Only a ContentError counts as a refusal and becomes text. An exception of another type
        // leaves this helper and fails the test.
        try {
            DownloadedContentCheck::Check(label.string(), names);
            return "";
        } catch (const ContentError& error) {
            return error.what();
        }
    }

    /// Bytes that are no kind of file, the same in every run.
    static std::string RandomBytes(std::size_t count) {
        // The count is also the seed, so a given size yields the same bytes in each run. Each
        // 32-bit number is narrowed to its low byte.
        std::mt19937 random(count);
        std::string bytes(count, '\0');
        std::ranges::generate(bytes, [&random] { return static_cast<char>(random()); });
        return bytes;
    }

    // Loads the level through the game's own assets and not through the check, so the result tells
    // which file the game reads. The level's first limitation has to be its moves requirement; an
    // empty list would throw at this point.
    static int MovesOfTheFirstLevel() {
        return Cast<MovesRequirement>(Assets::Load<Level>("Levels/00-Kitchen")->Limitations().at(0))->RequiredCount();
    }

private:
    // It belongs to the fixture, which is made anew for each test, so a label's files can still be
    // read by steps that run long after WriteLabel has returned.
    TemporaryFolder _labels;
    int _labelCount = 0;
};

TEST_F(DownloadedContentCheckTest, ReadsEachFileAsTheGameWillInThePlaceOfTheShippedOne) {
    const std::string greenRect = GreenButtonRect();
    // The size comes from the picture and not from the index, because the page-size case needs it
    // twice: to find the text to replace in the index, and as the true size that the message must
    // quote.
    const Vector2Int boardPage = Pixels::PngSize(ContentFiles::Read("Art/Pages/Board0.png"));
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {std::string(Kitchen), Changed(Kitchen, R"("_requiredTurns": 15)", R"("_requiredTurns": 11)"), ""},
        {"Scenes/Meta.scene.json", ContentFiles::Read("Scenes/Meta.scene.json"), ""},
        {"Art/Pages/Board0.png", ContentFiles::Read("Art/Pages/Board0.png"), ""},
        {"Sounds/Button.wav", ContentFiles::Read("Sounds/Button.wav"), ""},
        {"Fonts/Quicksand-Bold.ttf", ContentFiles::Read("Fonts/Quicksand-Light.ttf"), ""},
        {"Art/Sprites.json", ContentFiles::Read("Art/Sprites.json"), ""},
        {"Art/Pages/Board0.png", "not a picture at all", "not a picture"},
        {"Sounds/Button.wav", RandomBytes(15240), "is not a whole 16-bit mono or stereo WAVE file"},
        {"Sounds/MusicRooms.wav", RandomBytes(40000), "is not a whole 16-bit mono or stereo WAVE file"},
        {"Sounds/Button.wav", ContentFiles::Read("Sounds/Button.wav").substr(0, 5000),
         "is not a whole 16-bit mono or stereo WAVE file"},
        {"Fonts/Quicksand-Bold.ttf", RandomBytes(30000), "it is not a font"},
        {"Art/Sprites.json", Changed("Art/Sprites.json", greenRect, R"("rect": "wide")"), "expected"},
        {std::string(Kitchen), R"({"type": "Level", "id": "level.00-Kitchen",)", "00-Kitchen.asset.json: line 1"},
        // A file of each kind that does not parse fails as its whole text does, wherever the pieces of it stop.
        {"Scenes/Meta.scene.json", "{\"roots\": [\n{\"name\": \"Main\"\n",
         "Scenes/Meta.scene.json: line 3: Missing a comma or '}' after an object member."},
        {"Scenes/Meta/RoomCard.template.json", "{\"components\": [}",
         "Scenes/Meta/RoomCard.template.json: line 1: Invalid value."},
        {"Rooms/Rooms.assets.json", "{\"Kitchen\": {\"type\": \"RoomId\", \"id\": \"room.kitchen\"}\n\"x\": 1}",
         "Rooms/Rooms.assets.json: line 2: Missing a comma or '}' after an object member."},
        {"Levels/Legend.json", "// none\n", "Levels/Legend.json: line 2: The document is empty."},
        {"Levels/Legend.json", std::string(120, '[') + std::string(120, ']'),
         "Levels/Legend.json: top level: the file nests too deeply"},
        {"Scenes/Meta.scene.json", R"({"roots": [{"name": "Main", "components": [{"type": "Confetti"}]}]})",
         "unknown type 'Confetti'"},
        {std::string(Kitchen), Changed(Kitchen, R"("_levelLayout": "{)", R"("_levelLayout": "<html>{)"),
         "the level's layout"},
        {std::string(Kitchen), Changed(Kitchen, R"("_randomSeeds": [)", R"("_randomSeeds": {"x": 1}, "_": [)"),
         "_randomSeeds: expected a list"},
        {std::string(Kitchen), Changed(Kitchen, R"(\"iterationsCount\":0)", R"(\"iterationsCount\":\"x\")"),
         "_levelLayout: the level's layout cannot be read: GenerationSystem.iterationsCount: The node with id "
         "'iterationsCount' is 'ValueNode`1'"},
        {std::string(Kitchen), Changed(Kitchen, R"(\"specialRules\":[])", R"(\"specialRules\":5)"),
         "_levelLayout: the level's layout cannot be read: GenerationSystem.specialRules: [Dictionary: "
         "'GenerationSystem']  Invalid object node with id specialRules."},
        {std::string(Kitchen), Changed(Kitchen, R"(\"width\":7)", R"(\"width\":0)"), "the board has no cells"},
        {std::string(Kitchen), Changed(Kitchen, R"({\"Factory\":1,)", R"({\"Factory\":999,)"),
         "_levelLayout: the level's layout cannot be read: GridSystem.SynchronizableRoots[0]: no template has the "
         "origin id 999"},
        {std::string(Kitchen),
         Changed(Kitchen, R"(\"excludedChipTagSet\":{\"ChipTags\":[])",
                 R"(\"excludedChipTagSet\":{\"ChipTags\":[\"Mauve\"])"),
         "_levelLayout: the level's layout cannot be read: GridSystem.SynchronizableRoots[98].Object.children."
         "GeneratorComponent_0.excludedChipTagSet: Can't deserialize ChipTagSet. Didn't find chip tag 'Mauve'."},
        {std::string(Kitchen), WithoutGoals(), "no goals"},
        {std::string(Kitchen), Changed(Kitchen, R"("_requiredTurns": 15)", R"("_requiredTurns": 0)"),
         "00-Kitchen.asset.json: _limitations[MovesRequirement]: _requiredTurns: a level needs at least 1 move, not 0"},
        {std::string(Kitchen), Changed(Kitchen, R"("_requiredTurns": 15)", R"("_requiredTurns": -3)"),
         "_requiredTurns: a level needs at least 1 move, not -3"},
        {std::string(Bathroom), Changed(Bathroom, R"(\"gravityDir\":1)", R"(\"gravityDir\":99)"),
         "_levelLayout: the level's layout cannot be read: GridSystem.SynchronizableRoots[4].Object.children."
         "CellComponent_0.gravityDir: Unable to cast node 'gravityDir' holding 99"},
        {std::string(Bathroom), Changed(Bathroom, R"(\"gravityDir\":1)", R"(\"gravityDir\":-1)"),
         "CellComponent_0.gravityDir: Unable to cast node 'gravityDir' holding -1"},
        {"Art/Sprites.json", Changed("Art/Sprites.json", greenRect, R"("rect": [5000, 5000, 172, 172])"),
         "Art/Interface/ButtonGreen.rect: [5000, 5000, 172, 172] is not inside its page"},
        {"Art/Sprites.json", Changed("Art/Sprites.json", greenRect, R"("rect": [-500, -500, 172, 172])"),
         "Art/Interface/ButtonGreen.rect: [-500, -500, 172, 172] is not inside its page"},
        {"Art/Sprites.json",
         Strings::Replace(ContentFiles::Read("Art/Sprites.json"),
                          fmt::format(R"("pageSize": [{}, {}])", boardPage.x, boardPage.y),
                          R"("pageSize": [8192, 8192])"),
         fmt::format(".pageSize: the page 'Art/Pages/Board0.png' is {}x{}", boardPage.x, boardPage.y)},
        {"Scenes/Meta/RoomCard.template.json", "{\"components\": [{\"type\": \"Image\", \"_sprite\": 7}]}", "_sprite"},
        // What reads as objects, but the loader cannot start.
        {"Scenes/Match3.scene.json",
         Changed("Scenes/Match3.scene.json", R"({"type": "SceneRoot", "_rootType": "Context"})",
                 R"({"type": "SceneRoot"})"),
         "no context root"},
        {"Scenes/Global.scene.json",
         Changed("Scenes/Global.scene.json", R"({"type": "SceneContext", "_installers": ["."]},)", ""),
         "no SceneContext"},
        {"Scenes/Core.scene.json", Changed("Scenes/Core.scene.json", R"("_installers": ["."])", R"("_installers": [])"),
         "no installers"},
    };
    // Each label here holds a single file, so what that file refers to comes from the shipped
    // content. The index that claims a page of 8192x8192, for instance, is compared with the
    // shipped picture of that page.
    for (const auto& [name, text, problem] : cases) {
        const std::string said = Check({{name, text}});
        if (problem.empty()) {
            EXPECT_EQ(said, "") << name;
        } else {
            // The message must begin with the quoted name of the file, while the reason may stand
            // anywhere in it. A case can therefore quote the telling end of a long path, such as
            // "CellComponent_0.gravityDir", without the steps before it.
            EXPECT_THAT(said, testing::AllOf(testing::StartsWith("'" + name + "' does not read as content: "),
                                             testing::HasSubstr(problem)));
        }
    }
    // Only the scene that the game starts from goes without a context root, whatever a label's catalogue calls first.
    EXPECT_THAT(Check({{"Catalog.json", Changed("Catalog.json", R"("Scenes/Entry")", R"("Scenes/Meta")")},
                       {"Scenes/Meta.scene.json",
                        Changed("Scenes/Meta.scene.json", R"({"type": "SceneRoot", "_rootType": "Context"})",
                                R"({"type": "SceneRoot"})")}}),
                testing::AllOf(testing::StartsWith("'Scenes/Meta.scene.json' does not read as content: "),
                               testing::HasSubstr("no context root")));
    // A refusal is to arrive as an exception alone; a reader that logged an error as well would
    // fail the test here.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DownloadedContentCheckTest, PassesAllTheContentThatShipsWithTheGame) {
    for (const std::filesystem::path& folder : Application::InstalledContent()) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                // Names are relative to the content folder and use forward slashes, as in the
                // other tests. A native path would have backslashes on Windows and would not match
                // them.
                names.push_back(entry.path().lexically_relative(folder).generic_string());
            }
        }
        // A directory iterator gives its entries in no set order, so a folder's files must pass in
        // whatever order they come.
        EXPECT_NO_THROW(DownloadedContentCheck::Check(folder.string(), names)) << folder;
    }
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(DownloadedContentCheckTest, ARefusedLabelsPicturePagesAreNotTakenForTheGames) {
    // A page that the game has read already is the one that its later sprites are drawn from.
    const std::shared_ptr<Texture> page = Assets::Load<Sprite>("Art/Board/BombBadge")->GetTexture();
    // The bomb lies on the same page as the badge loaded above, so the label below replaces a page
    // that the game already holds.
    const ContentValue bomb = ContentDocument::Open("Art/Sprites.json").Root()["Art/Board/Bomb"];
    const Vector2Int shipped = bomb["pageSize"].As<Vector2Int>();
    const std::string pageSize = fmt::format("\"pageSize\": [{}, {}]", shipped.x, shipped.y);
    // The served page is smaller, and its sprites are where they fit on it.
    const std::string carousel = ContentFiles::Read("Art/Pages/Carousel0.png");
    const Vector2Int served = Pixels::PngSize(carousel);
    // The index is changed in two ways: the page's stated size becomes that of the served picture,
    // and the rects move to the origin with their width and height kept. A rect of [340, 12, 172,
    // 172] would become [0, 0, 172, 172]. Otherwise the check could refuse the index itself and
    // never come to the files after it.
    const std::string index =
        std::regex_replace(Strings::Replace(ContentFiles::Read("Art/Sprites.json"), pageSize,
                                            fmt::format("\"pageSize\": [{}, {}]", served.x, served.y)),
                           std::regex(R"("rect": \[\d+, \d+,)"), R"("rect": [0, 0,)");
    // The template draws the bomb, so the served page is in use by the time the last file is read.
    // That scene has the unknown type "Fog" and makes the label fail, which puts the refusal after
    // the page was taken from the label.
    EXPECT_THAT(
        Check({{bomb["page"].As<std::string>(), carousel},
               {"Art/Sprites.json", index},
               {"Scenes/Meta/RoomCard.template.json",
                R"({"components": [{"type": "Image", "_sprite": "Art/Board/Bomb"}]})"},
               {"Scenes/Meta.scene.json", R"({"roots": [{"name": "Main", "components": [{"type": "Fog"}]}]})"}}),
        testing::StartsWith("'Scenes/Meta.scene.json' does not read as content"));
    // The pointers are compared to show that the game still holds the very same texture, and the
    // size below shows that it was not refilled with the smaller page.
    EXPECT_EQ(Assets::Load<Sprite>("Art/Board/Bomb")->GetTexture(), page) << "the game's pages were read again";
    EXPECT_EQ(page->Size(), shipped);
}

TEST_F(DownloadedContentCheckTest, APageLargerThanTheGamesIsRefusedFromItsHeadAndOneAsLargeIsRead) {
    const auto png = [](int width, int height) { return Pixels({width, height}).EncodePng(); };
    // The head of a page of this size, followed by bytes that are no picture: a small page's head with its size
    // written over, which comes first in its header chunk, after the signature and the chunk's length and type.
    const auto head = [](std::uint32_t width, std::uint32_t height) {
        std::string bytes = Pixels({1, 1}).EncodePng().substr(0, Pixels::PngHeadSize);
        for (int byte = 0; byte < 4; ++byte) {
            // PNG stores these numbers with the highest byte first, so the shift runs 24, 16, 8, 0
            // and the cast keeps the low eight bits. A width of 1281, which is 5 * 256 + 1, is
            // written as 0, 0, 5, 1.
            bytes[16 + byte] = static_cast<char>(width >> (24 - 8 * byte));
            bytes[20 + byte] = static_cast<char>(height >> (24 - 8 * byte));
        }
        return bytes + RandomBytes(4000);
    };
    const std::string tooLarge = fmt::format("more than the {} pixels that a page may hold", Sprite::PageMaxPixels);
    // The limit counts pixels and not sides: 1280x720 and 720x1280 both hold 921,600 and pass,
    // while 1281x720 holds 922,320 and is refused. The bare heads have no picture behind them, so
    // the size message shows that the size is judged before anything is decoded. The head of
    // 1280x720 is within the limit, goes on to decoding and fails there.
    const std::pair<std::string, std::string> cases[] = {
        {png(1280, 720), ""},
        {png(720, 1280), ""},
        {png(1281, 720), "the page is 1281x720, " + tooLarge},
        {head(1281, 720), "the page is 1281x720, " + tooLarge},
        {head(8192, 8192), "the page is 8192x8192, " + tooLarge},
        {head(1280, 720), "not a picture"},
    };
    // The cases are written around this exact limit, so the test stops here if the limit changes.
    ASSERT_EQ(Sprite::PageMaxPixels, 1280 * 720);
    for (const auto& [page, problem] : cases) {
        const std::string said = Check({{"Art/Pages/Board0.png", page}});
        if (problem.empty()) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_THAT(said, testing::AllOf(testing::StartsWith("'Art/Pages/Board0.png' does not read as content: "),
                                             testing::HasSubstr(problem)));
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DownloadedContentCheckTest, APageIsDecodedInAFrameOfItsOwn) {
    // A level and a scene on either side of the largest page that the game has, each well within a frame's budget.
    const std::vector<std::string> names{std::string(Kitchen), "Art/Pages/Board0.png", "Scenes/Core.scene.json"};
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : names) {
        files.emplace_back(name, ContentFiles::Read(name));
    }
    const Vector2Int page = Pixels::PngSize(files[1].second);
    // With a limit of 921,600 the page must hold more than 691,200 pixels. A small page might not
    // use up a frame's budget, and the expectations below would no longer hold.
    ASSERT_GT(page.x * page.y, Sprite::PageMaxPixels * 3 / 4) << "the page is no longer among the largest";
    const ContentDownload::CheckStep step = DownloadedContentCheck::Begin(WriteLabel(files).string(), names);
    // What each frame has left of its budget once the check is through with it.
    std::vector<std::int64_t> left;
    // The bound of ten frames keeps a check that does not finish from hanging the test; the
    // assertion on the number of frames then fails.
    for (bool isDone = false; !isDone && left.size() < 10;) {
        // As much as a download gives the check in a frame.
        std::int64_t budget = 256 << 10;
        // The step takes the budget by reference and lowers it by what it uses, so the remainder
        // shows how the frame was spent.
        isDone = step(budget);
        left.push_back(budget);
    }
    // The level's frame stops short of the page with its budget not spent; the page's leaves nothing for the scene.
    ASSERT_EQ(left.size(), 3);
    // More than 131,072 of the 262,144 must be left, so the first frame ended because the page
    // came next and not because its budget ran out.
    EXPECT_GT(left[0], 128 << 10) << "the page was decoded after the level";
    EXPECT_LE(left[1], 0);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DownloadedContentCheckTest, ALargeSpriteIndexIsReadAPieceAFrameInTimeThatGrowsWithItsSize) {
    using Clock = std::chrono::steady_clock;
    // The shipped index with this many more sprites, each as the bomb is: the time of each step and of all of them.
    const auto check = [this](int extra) {
        std::string index = ContentFiles::Read("Art/Sprites.json");
        const std::size_t bomb = index.find(R"("Art/Board/Bomb":)");
        // The entry is taken to end at the first closing brace, so the bomb's value must hold no
        // nested object.
        const std::size_t end = index.find('}', bomb) + 1;
        const std::string entry = index.substr(bomb + std::string_view(R"("Art/Board/Bomb":)").size(),
                                               end - bomb - std::string_view(R"("Art/Board/Bomb":)").size());
        std::string more;
        for (int sprite = 0; sprite < extra; ++sprite) {
            more += fmt::format(R"("Art/Extra/Sprite{}":{},)", sprite, entry);
        }
        // The new sprites go straight after the opening brace, each with a comma behind it. The
        // shipped entries that follow make the last comma valid, and the numbers keep the names
        // distinct.
        index.insert(index.find('{') + 1, more);
        const std::filesystem::path label = WriteLabel({{"Art/Sprites.json", index}});
        std::vector<Clock::duration> steps;
        const ContentDownload::CheckStep step = DownloadedContentCheck::Begin(label.string(), {"Art/Sprites.json"});
        for (bool isDone = false; !isDone && steps.size() < 10'000;) {
            // As much as a download gives the check in a frame.
            std::int64_t budget = 256 << 10;
            const auto begun = Clock::now();
            isDone = step(budget);
            steps.push_back(Clock::now() - begun);
        }
        return steps;
    };
    const auto small = check(5'000);
    const auto large = check(20'000);
    const auto total = [](const auto& steps) { return std::accumulate(steps.begin(), steps.end(), Clock::duration()); };
    EXPECT_GT(large.size(), 10);
    // The longest step must take less than a quarter of the whole time. Both bounds compare times
    // of the same run, so they do not depend on the speed of the machine.
    EXPECT_LT(std::ranges::max(large) * 4, total(large)) << large.size() << " steps";
    // Work that grows with the size takes about four times as long for four times the sprites, and
    // work that grows with its square about sixteen times. Eight lies between them and leaves room
    // for uneven timing.
    EXPECT_LT(total(large), total(small) * 8)
        << "four times the sprites take " << static_cast<double>(total(large).count()) / total(small).count()
        << " times as long";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DownloadedContentCheckTest, ALargeJsonFileOfAnyKindIsParsedAPieceAStepOnceAndFailsAtItsEndNamingItsLine) {
    std::string sprite = ContentFiles::Read("Art/Sprites.json");
    const std::string bomb = R"("Art/Board/Bomb":)";
    sprite = sprite.substr(sprite.find(bomb) + bomb.size());
    sprite = sprite.substr(0, sprite.find('}') + 1);
    struct Case {
        std::string name;
        /// Where the members go in: just after this.
        std::string_view after;
        // Makes the text of one extra member from its number, which keeps the names distinct. Each
        // begins with a line break and ends with a comma, so it can stand ahead of the shipped
        // members and adds exactly one line.
        std::function<std::string(int)> member;
        /// Of about 2 MB, so that a whole parse would be eight steps' worth.
        int count;
        /// Whether the game reads each member on its own, so that the check reads a few hundred a step, or the whole
        /// tree at once, as a scene's objects are made.
        bool isReadByMember;
    };
    const Case files[] = {
        {"Art/Sprites.json", "{",
         [&](int extra) { return fmt::format("\n  \"Art/Extra/Sprite{}\":{},", extra, sprite); }, 12'000, true},
        {"Rooms/Rooms.assets.json", "{",
         [](int extra) {
             return fmt::format("\n  \"Extra{0}\": {{\"type\": \"RoomId\", \"id\": \"room.extra{0}\"}},", extra);
         },
         35'000, true},
        {"Scenes/Meta.scene.json", R"({"roots": [)",
         [](int extra) { return fmt::format("\n  {{\"name\": \"Extra{}\", \"active\": false}},", extra); }, 45'000,
         false},
        {"Levels/Legend.json", "{", [](int extra) { return fmt::format("\n  \"Extra{}\": [\"Red\"],", extra); }, 90'000,
         false},
    };
    for (const Case& file : files) {
        // The shipped file with thousands more members, and the same cut short of its last bracket.
        std::string whole = ContentFiles::Read(file.name);
        std::string more;
        for (int extra = 0; extra < file.count; ++extra) {
            more += file.member(extra);
        }
        whole.insert(whole.find(file.after) + file.after.size(), more);
        const std::string cut = whole.substr(0, whole.rfind('}'));
        const std::pair<std::string, std::string> cases[] = {
            {whole, ""},
            {cut, fmt::format("'{0}' does not read as content: {0}: line {1}: Missing a comma or '}}'", file.name,
                              std::ranges::count(cut, '\n') + 1)},
        };
        for (const auto& [text, problem] : cases) {
            SCOPED_TRACE(file.name + (problem.empty() ? "" : " cut short"));
            const std::filesystem::path label = WriteLabel({{file.name, text}});
            // The count of parsed bytes keeps running across documents, so the test works with
            // differences: one over the whole check and one over each step.
            const std::int64_t parsedBefore = ContentDocument::ParsedBytes();
            const ContentDownload::CheckStep step = DownloadedContentCheck::Begin(label.string(), {file.name});
            int steps = 0;
            std::int64_t mostParsed = 0;
            int mostMade = 0;
            int stepsMaking = 0;
            int mostForgotten = 0;
            std::string failure;
            try {
                // A step that throws skips the increment and is not counted. The cut file must
                // therefore get through more than six whole steps before it fails, which shows
                // that its parse was divided as well.
                for (bool isDone = false; !isDone && steps < 10'000; ++steps) {
                    // As much as a download gives the check in a frame.
                    std::int64_t budget = 256 << 10;
                    const std::int64_t parsedBeforeStep = ContentDocument::ParsedBytes();
                    const int liveBeforeStep = Object::LiveCount();
                    isDone = step(budget);
                    mostParsed = std::max(mostParsed, ContentDocument::ParsedBytes() - parsedBeforeStep);
                    // The objects that a step made and kept, or forgot: the last steps forget them all.
                    mostMade = std::max(mostMade, Object::LiveCount() - liveBeforeStep);
                    stepsMaking += Object::LiveCount() > liveBeforeStep ? 1 : 0;
                    mostForgotten = std::max(mostForgotten, liveBeforeStep - Object::LiveCount());
                }
            } catch (const ContentError& error) {
                failure = error.what();
            }
            // For about 2 MB of text a quarter is some 500 KB, roughly twice the budget of a step.
            // A step may thus run over its budget, but may not parse the file in one go.
            EXPECT_LT(mostParsed, std::ssize(text) / 4) << "bytes of its " << text.size() << " parsed in one step";
            EXPECT_GT(steps, 6);
            if (problem.empty()) {
                EXPECT_EQ(failure, "");
                // Its reader finds it open, and the shipped files that the reader opens besides are small.
                EXPECT_LT(ContentDocument::ParsedBytes() - parsedBefore, std::ssize(text) * 5 / 4)
                    << "it was parsed again";
                // For the 12,000 extra sprites, one step may add fewer than 3,000 objects and drop
                // fewer than 6,000. Files whose whole tree is read at once are left out, as their
                // objects cannot be spread over steps in this way.
                if (file.isReadByMember) {
                    EXPECT_LT(mostMade, file.count / 4) << "objects made in one step";
                    EXPECT_GT(stepsMaking, 6);
                    EXPECT_LT(mostForgotten, file.count / 2) << "objects forgotten in one step";
                }
            } else {
                EXPECT_THAT(failure, testing::StartsWith(problem));
            }
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DownloadedContentCheckTest, ALongSoundIsReadAPieceAFrameAndFailsIfItIsCutShortOnTheWay) {
    // A stereo sound of 24 MB of samples: the header of a shipped one with a data chunk of that size.
    constexpr std::uint32_t sampleBytes = 24 << 20;
    const std::string shipped = ContentFiles::Read("Sounds/Button.wav");
    const std::size_t data = shipped.find("data");
    ASSERT_NE(data, std::string::npos);
    // The shipped header is kept up to and including the word "data", and the new length takes the
    // place of the shipped one behind it. The four bytes are copied as they lie in memory, which
    // is the order that WAVE uses on a little-endian machine. All the samples then get the same
    // filler byte.
    std::string sound = shipped.substr(0, data + 4);
    sound.append(reinterpret_cast<const char*>(&sampleBytes), 4);
    sound.resize(sound.size() + sampleBytes, '\x11');
    const std::filesystem::path label = WriteLabel({{"Sounds/MusicRooms.wav", sound}});
    // Runs a whole check on the same label and calls the given action after each step, so that a
    // caller can change the file between two reads.
    const auto check = [&](const Action<>& betweenSteps) {
        const ContentDownload::CheckStep step =
            DownloadedContentCheck::Begin(label.string(), {"Sounds/MusicRooms.wav"});
        int steps = 0;
        for (bool isDone = false; !isDone && steps < 10'000; ++steps) {
            // As much as a download gives the check in a frame.
            std::int64_t budget = 256 << 10;
            isDone = step(budget);
            betweenSteps();
        }
        return steps;
    };
    // This run also shows that the intact file passes, and that the check is still under way after
    // its first step, which the cut below relies on.
    EXPECT_GE(check([] {}), 4) << "the sound's samples were read in too few frames";
    // The file in the label is cut short while its samples are read.
    bool isCut = false;
    // The message has to say that the file is no longer the sound. A file that is already short
    // when the check begins gets the other message, that it is not a whole WAVE file, so this one
    // shows that the change was noticed on the way.
    EXPECT_THAT(
        [&] {
            check([&] {
                // The exchange returns the old flag and sets it, so the file is cut just once,
                // after the first step, to half of its length.
                if (!std::exchange(isCut, true)) {
                    std::filesystem::resize_file(label / "Sounds/MusicRooms.wav", sound.size() / 2);
                }
            });
        },
        testing::ThrowsMessage<ContentError>(testing::StartsWith(
            "'Sounds/MusicRooms.wav' does not read as content: 'Sounds/MusicRooms.wav' is no longer the sound")));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DownloadedContentCheckTest, NamesTheFirstFileThatFailsAndLeavesNothingOfWhatItReadBehind) {
    const std::string broken = R"({"roots": [{"name": "Main", "components": [{"type": "Confetti"}]}]})";
    const std::vector<std::pair<std::string, std::string>> good{
        {std::string(Kitchen), Changed(Kitchen, R"("_requiredTurns": 15)", R"("_requiredTurns": 11)")},
        {"Scenes/Core.scene.json", ContentFiles::Read("Scenes/Core.scene.json")}};
    // The reference is kept so that its address can be compared at the end. The label below brings
    // a broken scene of this name, which must not take the place of the game's open document.
    const ContentDocument& openBefore = ContentDocument::Open("Scenes/Meta.scene.json");
    // A frame is run before this count and again before the last one, so both are taken at the
    // same point.
    RunFrames();
    const int liveObjects = Object::LiveCount();
    ASSERT_EQ(Check(good), "");

    // The same files must pass a second time, so nothing kept from the first check may stand in
    // the way.
    EXPECT_EQ(Check(good), "");
    // Both scenes are broken, and Meta is named because it is given first, although Global comes
    // first by alphabet. The level ahead of them reads well, so the refusal has something to clear
    // away.
    EXPECT_THAT(Check({{std::string(Kitchen), Changed(Kitchen, R"("_requiredTurns": 15)", R"("_requiredTurns": 11)")},
                       {"Scenes/Meta.scene.json", broken},
                       {"Scenes/Global.scene.json", broken}}),
                testing::StartsWith("'Scenes/Meta.scene.json' does not read as content"));

    RunFrames();
    EXPECT_EQ(Object::LiveCount(), liveObjects) << "objects or assets that it read are left";
    EXPECT_EQ(&ContentDocument::Open("Scenes/Meta.scene.json"), &openBefore);
    // The label's level has 11 moves and the shipped one 15, so the number tells which of the two
    // the game loads now.
    EXPECT_EQ(MovesOfTheFirstLevel(), 15) << "the label's level, or its document, was kept";
}

}
}

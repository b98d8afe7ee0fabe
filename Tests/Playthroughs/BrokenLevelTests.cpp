#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace Kestrane::Tests::BrokenLevel {
namespace {

using Playtest::Interpreter;
using Playtest::SessionSettings;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

constexpr auto LivingRoom = "Levels/04-LivingRoom.asset.json";
constexpr int LivingRoomIndex = 4;

std::string ReadFile(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// A value of a level's asset, given as a pattern of its text, and what it is replaced with.
struct BrokenField {
    std::string field;
    std::string value;
    std::string replacement;
    std::string levelFile = LivingRoom;
    int levelIndex = LivingRoomIndex;
};

void PrintTo(const BrokenField& broken, std::ostream* out) {
    *out << broken.field << " as " << broken.replacement;
}

const BrokenField ObjectForSeeds{"_randomSeeds", R"("_randomSeeds": \[[^\]]*\])", R"("_randomSeeds": {"x": 1})"};

/// A run of the game, with every room open and the lessons done, on content in which one level's asset has one value
/// of the wrong kind.
class BrokenLevelRun {
public:
    BrokenLevelRun(std::string levelFile, BrokenField broken)
        : _levelFile(std::move(levelFile)), _broken(std::move(broken)) {
        WriteBrokenLevel();
        std::ofstream(_data.Path() / "preferences.json") << R"({"LevelAmountDone": 99, "LastTutorialCompleted": 3})";
        SessionSettings settings{.dataFolder = _data.Path().string()};
        settings.contentFolders.push_back(_content.Path());
        _interpreter.emplace(std::move(settings));
    }
    ~BrokenLevelRun() { _interpreter->GetSession().Quit(); }
    BrokenLevelRun(const BrokenLevelRun&) = delete;
    BrokenLevelRun& operator=(const BrokenLevelRun&) = delete;

    std::string operator()(const std::string& line) { return _interpreter->Execute(line); }

    /// Every file of the data folder but the analytics, which only ever grows.
    std::map<std::string, std::string> Saves() const {
        std::map<std::string, std::string> saves;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_data.Path())) {
            if (entry.is_regular_file() && entry.path().filename() != "analytics.jsonl") {
                saves[std::filesystem::relative(entry.path(), _data.Path()).string()] = ReadFile(entry.path());
            }
        }
        return saves;
    }

    /// The game has logged the broken value, naming its file and field, and nothing else.
    void ExpectOnlyTheBrokenValueLogged() {
        const std::vector<std::string>& errors = _interpreter->GetSession().LoggedErrors();
        EXPECT_FALSE(errors.empty());
        for (const std::string& error : errors) {
            EXPECT_THAT(error, AllOf(HasSubstr(_levelFile + ": "), HasSubstr(_broken.field)));
        }
    }

private:
    void WriteBrokenLevel() const {
        std::string text;
        const std::vector<std::filesystem::path> installed = Application::InstalledContent();
        // The folder added last hides those before it.
        for (auto root = installed.rbegin(); root != installed.rend() && text.empty(); ++root) {
            if (std::filesystem::exists(*root / _levelFile)) {
                text = ReadFile(*root / _levelFile);
            }
        }
        const std::regex value(_broken.value);
        ASSERT_TRUE(std::regex_search(text, value)) << _levelFile << " has no " << _broken.value;
        const std::filesystem::path file = _content.Path() / _levelFile;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            << std::regex_replace(text, value, _broken.replacement, std::regex_constants::format_first_only);
    }

    std::string _levelFile;
    BrokenField _broken;
    TemporaryFolder _content;
    TemporaryFolder _data;
    std::optional<Interpreter> _interpreter;
};

constexpr auto OnTheRoomsScreen = R"("screen":"rooms","popups":[],"level":null)";
constexpr auto Done = R"({"ok":true})";
constexpr auto Won = R"({"ok":true,"won":true)";

class BrokenValuePlaythrough : public testing::TestWithParam<BrokenField> {};

TEST_P(BrokenValuePlaythrough, IsNotStartedFromTheRoomsScreenWhichStaysWithTheOtherLevelsPlayableAndTheSavesKept) {
    BrokenLevelRun play(GetParam().levelFile, GetParam());
    ASSERT_EQ(play("wait rooms"), Done);
    const std::map<std::string, std::string> saves = play.Saves();
    EXPECT_THAT(play(fmt::format("enter {}", GetParam().levelIndex)), HasSubstr("the board to take a chain"))
        << "the level should not start";
    EXPECT_THAT(play("state"), HasSubstr(OnTheRoomsScreen));
    EXPECT_EQ(play.Saves(), saves);

    ASSERT_EQ(play("enter 0"), Done);
    EXPECT_THAT(play("state"), AllOf(HasSubstr(R"("index":0,"state":"NotCompleted","movesLeft":15)"),
                                     HasSubstr(R"("color":"Red")"), HasSubstr(R"("color":"Yellow")")));
    EXPECT_THAT(play("autoplay"), StartsWith(Won));
    play.ExpectOnlyTheBrokenValueLogged();
}

INSTANTIATE_TEST_SUITE_P(
    WrongKindOfValue, BrokenValuePlaythrough,
    testing::Values(ObjectForSeeds,
                    BrokenField{"_requiredCount", R"("_requiredCount": \d+)", R"("_requiredCount": "12")"},
                    BrokenField{"_difficulty", R"("_difficulty": "[^"]*")", R"("_difficulty": [1])"},
                    // The generation system's object becomes a number; what it held stays under a key that nothing
                    // reads.
                    BrokenField{"_levelLayout: the level's layout cannot be read: GenerationSystem: The node with id "
                                "'GenerationSystem' is 'ValueNode`1' but accessed as 'DictionaryNode'",
                                R"(\{\\"GenerationSystem\\":)", R"({\"GenerationSystem\":5,\"Was\":)"}),
    [](const testing::TestParamInfo<BrokenField>& info) {
        return info.param.field.substr(1, info.param.field.find(':') - 1);
    });

/// Values of the right kind that the game has no use for.
INSTANTIATE_TEST_SUITE_P(
    UnusableValue, BrokenValuePlaythrough,
    testing::Values(BrokenField{"_requiredTurns", R"("_requiredTurns": \d+)", R"("_requiredTurns": 0)"},
                    // A gravity that is no direction, in the one level whose cells are given theirs.
                    BrokenField{"gravityDir", R"(\\"gravityDir\\":\d+)", R"(\"gravityDir\":99)",
                                "Levels/05-Bathroom.asset.json", 5},
                    // A tag that the game does not have, where a generator takes the tags it leaves out.
                    BrokenField{"excludedChipTagSet", R"(\\"excludedChipTagSet\\":\{\\"ChipTags\\":\[\])",
                                R"(\"excludedChipTagSet\":{\"ChipTags\":[\"Mauve\"])"}),
    [](const testing::TestParamInfo<BrokenField>& info) {
        return info.param.field.substr(info.param.field[0] == '_');
    });

TEST(BrokenLevelPlaythrough, IsNotStartedByTheNextLevelButtonOfTheLevelBeforeWhichLeadsBackToTheRoomsScreen) {
    BrokenLevelRun play(LivingRoom, ObjectForSeeds);
    ASSERT_EQ(play(fmt::format("enter {}", LivingRoomIndex - 1)), Done);
    ASSERT_THAT(play("autoplay"), StartsWith(Won));
    ASSERT_EQ(play("wait popup MissionCompletePopup"), Done);
    // The button takes presses once the popup has come in.
    play("wait 1");
    play("tap Next");
    EXPECT_EQ(play("wait rooms"), Done);
    EXPECT_THAT(play("state"), HasSubstr(OnTheRoomsScreen));

    ASSERT_EQ(play("enter 0"), Done);
    EXPECT_THAT(play("autoplay"), StartsWith(Won));
    play.ExpectOnlyTheBrokenValueLogged();
}

TEST(BrokenLevelPlaythrough, AsTheFirstLevelDoesNotKeepTheGameFromStartingWithTheOtherLevelsPlayable) {
    BrokenLevelRun play("Levels/00-Kitchen.asset.json", ObjectForSeeds);
    ASSERT_EQ(play("wait rooms"), Done);
    EXPECT_THAT(play("enter 0"), HasSubstr("the board to take a chain"));
    ASSERT_EQ(play("enter 1"), Done);
    EXPECT_THAT(play("autoplay"), StartsWith(Won));
    play.ExpectOnlyTheBrokenValueLogged();
}

}
}

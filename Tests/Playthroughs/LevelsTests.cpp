#include "Engine/Content/ContentDocument.h"
#include "Match3/Levels/LevelPack.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace Kestrane::Tests {
namespace {

using Playtest::Interpreter;
using Playtest::SessionSettings;

/// How a level went when the playtest tool played it towards its goals.
struct Outcome {
    bool isWon = false;
    std::int64_t movesLeft = -1;
    /// The stars that the game kept for the level.
    std::int64_t stars = 0;
};

/// Plays level `index` from the rooms screen of a new data folder, with every room open and the level's tutorial, if
/// it has one, still to come.
Outcome Autoplay(int index) {
    const TemporaryFolder data;
    std::ofstream(data.Path() / "preferences.json")
        << fmt::format(R"({{"LevelAmountDone": 99, "LastTutorialCompleted": {}}})", std::min(index, 3));
    Outcome outcome;
    Interpreter interpreter(SessionSettings{.dataFolder = data.Path().string()});
    EXPECT_EQ(interpreter.Execute(fmt::format("enter {}", index)), R"({"ok":true})");
    const std::string answer = interpreter.Execute("autoplay");
    const ContentDocument played("autoplay", answer);
    if (played.Root()["ok"].AsBool()) {
        outcome.isWon = played.Root()["won"].AsBool();
        outcome.movesLeft = played.Root()["moves"].AsInteger(0, 999);
    } else {
        ADD_FAILURE() << answer;
    }
    EXPECT_TRUE(interpreter.HasSucceeded()) << "the game logged an error";
    interpreter.GetSession().Quit();

    std::stringstream preferences;
    preferences << std::ifstream(data.Path() / "preferences.json").rdbuf();
    // The values point into their document, so it must outlive them.
    const ContentDocument saved("preferences", preferences.str());
    if (const auto stars = saved.Root().Find(fmt::format("LevelStar_{}", index))) {
        outcome.stars = stars->AsInteger(0, 3);
    }
    return outcome;
}

/// The levels of the main pack.
int LevelCount() {
    const TemporaryFolder data;
    Interpreter interpreter(SessionSettings{.dataFolder = data.Path().string()});
    const auto count = static_cast<int>(Assets::Load<LevelPack>("Levels/Packs#Main")->Levels().size());
    interpreter.GetSession().Quit();
    return count;
}

TEST(LevelsPlaythrough, EachLevelIsWonWithMovesToSpareAndThreeStarsCanBeEarnedFromTheSecondOn) {
    const int count = LevelCount();
    ASSERT_GT(count, 0);
    for (int index = 0; index < count; ++index) {
        SCOPED_TRACE(fmt::format("level {}", index));
        const Outcome outcome = Autoplay(index);
        EXPECT_TRUE(outcome.isWon);
        EXPECT_GE(outcome.movesLeft, 2) << "moves to spare";
        if (index >= 1) {
            EXPECT_EQ(outcome.stars, 3);
        }
    }
}

TEST(LevelsPlaythrough, AllTheLevelsAreWonInARowFromANewDataFolder) {
    const int count = LevelCount();
    const TemporaryFolder data;
    Interpreter interpreter(SessionSettings{.dataFolder = data.Path().string()});
    for (int index = 0; index < count; ++index) {
        SCOPED_TRACE(fmt::format("level {}", index));
        ASSERT_EQ(interpreter.Execute(fmt::format("enter {}", index)), R"({"ok":true})");
        const std::string answer = interpreter.Execute("autoplay");
        const ContentDocument played("autoplay", answer);
        ASSERT_TRUE(played.Root()["ok"].AsBool()) << answer;
        EXPECT_TRUE(played.Root()["won"].AsBool()) << answer;
        ASSERT_EQ(interpreter.Execute("leave"), R"({"ok":true})");
        ASSERT_EQ(interpreter.Execute("wait rooms"), R"({"ok":true})");
    }
    EXPECT_TRUE(interpreter.HasSucceeded()) << "the game logged an error";
    interpreter.GetSession().Quit();
}

}
}

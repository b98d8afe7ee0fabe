#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"

namespace Kestrane::Tests {
namespace {

using Playtest::Interpreter;
using Playtest::SessionSettings;

/// The playtest tool's answers to a script on a new data folder, one a line.
std::vector<std::string> PlayFresh(const std::vector<std::string>& script, std::uint32_t seed) {
    const TemporaryFolder data;
    Interpreter interpreter(SessionSettings{.dataFolder = data.Path().string(), .seed = seed});
    std::vector<std::string> answers;
    answers.reserve(script.size());
    for (const std::string& line : script) {
        answers.push_back(interpreter.Execute(line));
    }
    interpreter.GetSession().Quit();
    return answers;
}

TEST(MonkeyPlaythrough, RandomPlayNeverQuitsTheGameAndRepeatsWithItsSeed) {
    // From inside the first level, whose lesson holds the board at first, and wherever the taps lead from there.
    const std::vector<std::string> script{"enter 0", "monkey 400", "state", "monkey 400", "state"};
    const auto first = PlayFresh(script, 7);
    for (std::size_t line = 0; line < script.size(); ++line) {
        EXPECT_THAT(first[line], testing::StartsWith(R"({"ok":true)")) << script[line];
    }
    EXPECT_THAT(first[4], testing::ContainsRegex(R"re("screen":"(rooms|level)")re")) << "the game is still running";
    EXPECT_EQ(PlayFresh(script, 7), first) << "the same seed played differently";
    EXPECT_NE(PlayFresh(script, 8)[4], first[4]) << "another seed played the same";
}

TEST(AutoplayPlaythrough, OutsideALevelThereIsNothingToPlay) {
    const auto answers = PlayFresh({"wait rooms", "autoplay", "state"}, 1);
    EXPECT_EQ(answers[1], R"({"ok":false,"error":"Autoplay needs a level."})");
    EXPECT_THAT(answers[2], testing::HasSubstr(R"("screen":"rooms")"));
}

}
}

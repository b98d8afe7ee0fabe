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
    for (const std::string& line : script) {
        answers.push_back(interpreter.Execute(line));
    }
    interpreter.GetSession().Quit();
    return answers;
}

TEST(MonkeyPlaythrough, RandomPlayNeverQuitsTheGameAndRepeatsWithItsSeed) {
    const std::vector<std::string> script{"wait rooms", "monkey 400", "state", "monkey 400", "state"};
    const auto first = PlayFresh(script, 7);
    for (std::size_t line = 1; line < script.size(); ++line) {
        EXPECT_THAT(first[line], testing::StartsWith(R"({"ok":true)")) << script[line];
    }
    EXPECT_THAT(first[4], testing::ContainsRegex(R"re("screen":"(rooms|level)")re")) << "the game is still running";
    EXPECT_EQ(PlayFresh(script, 7), first) << "the same seed played differently";
    EXPECT_NE(PlayFresh(script, 8)[4], first[4]) << "another seed played the same";
}

}
}

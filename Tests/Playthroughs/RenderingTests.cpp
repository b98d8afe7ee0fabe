#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"
#include "Tools/Soak/DataFolder.h"

namespace Kestrane::Tests {
namespace {

using Playtest::Interpreter;

/// The answers to the script, one a line, on saves as they are after the first levels.
std::vector<std::string> Play(const std::vector<std::string>& script, bool isRendering) {
    const Soak::DataFolder data(5, 5);
    Interpreter player({.dataFolder = data.Path(), .seed = 11, .isRendering = isRendering});
    std::vector<std::string> answers;
    answers.reserve(script.size());
    for (const std::string& line : script) {
        answers.push_back(player.Execute(line));
    }
    player.GetSession().Quit();
    return answers;
}

TEST(RenderingPlaythrough, DrawingChangesNoAnswerOfTheSameSeedAndScript) {
    // A level with falls to both sides, a chain, random play over the board and the popups, and the way back.
    const std::vector<std::string> script{"wait rooms", "enter 5",    "state", "chain 0,0 1,0", "wait board",
                                          "state",      "monkey 120", "state", "wait 2",        "state"};
    const auto drawn = Play(script, true);
    const auto undrawn = Play(script, false);
    ASSERT_EQ(drawn.size(), undrawn.size());
    for (std::size_t line = 0; line < script.size(); ++line) {
        EXPECT_EQ(drawn[line], undrawn[line]) << "after '" << script[line] << "'";
    }
    EXPECT_THAT(undrawn[5], testing::HasSubstr(R"("screen":"level")")) << "the script reached the level";
}

}
}

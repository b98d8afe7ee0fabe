/*
 * Plays a short script against the whole game twice over one data folder, so the second run starts
 * from whatever the first left on disk.
 */
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"

namespace Kestrane::Tests {
namespace {

using Playtest::Interpreter;
using Playtest::SessionSettings;

/// The playtest tool's answers to a script, one a line.
std::vector<std::string> Play(const TemporaryFolder& data, const std::vector<std::string>& script) {
    Interpreter interpreter(SessionSettings{.dataFolder = data.Path().string()});
    std::vector<std::string> answers;
    answers.reserve(script.size());
    for (const std::string& line : script) {
        answers.push_back(interpreter.Execute(line));
    }
    // Asked before quitting, so it covers the script's commands and not what quitting does.
    EXPECT_TRUE(interpreter.HasSucceeded()) << "the game logged an error";
    interpreter.GetSession().Quit();
    return answers;
}

TEST(StartPlaythrough, TheGameOpensOnTheRoomsScreenAndDoesSoAgainAfterARestart) {
    // Made outside the loop: with a folder for each run, the second start would be a first one
    // too.
    const TemporaryFolder data;
    for (int run = 0; run < 2; ++run) {
        const auto answers = Play(data, {"wait rooms", "state"});
        EXPECT_EQ(answers[0], R"({"ok":true})") << "run " << run;
        EXPECT_THAT(answers[1], testing::HasSubstr(R"("screen":"rooms","popups":[])")) << "run " << run;
    }
}

}
}

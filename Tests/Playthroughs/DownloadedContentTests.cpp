/*
 * Starts the game against a loopback server and reads from the first level's state whether served
 * or shipped content is in use. Each test lists its files in a manifest at `/Updates.json`, with
 * name, size and SHA-256, and puts their bytes under `/Updates/`. The answers have to be in place
 * before the rooms screen is waited for, as the download belongs to the start. Where starts share
 * a data folder, the later ones show what an earlier one has left behind.
 */
#include "Engine/Content/ContentFiles.h"
#include "Engine/Files/Digest.h"
#include "Engine/Strings/Strings.h"
#include "Tests/Playthroughs/Player.h"
#include "Tests/Support/LoopbackServer.h"

#include <regex>

namespace Kestrane::Tests {
namespace {

constexpr std::string_view Kitchen = "Levels/00-Kitchen.asset.json";

/// The start screen downloads the `Updates` label; what the server answers for the first level's file decides the
/// moves that it is played with.
TEST(DownloadedContentPlaythrough, AServedLevelIsPlayedAsServedAndAServerThatFailsLeavesTheShippedOne) {
    const std::tuple<int, bool, std::string_view, std::string> cases[] = {
        {200, false, R"("_requiredTurns": 11)", R"("movesLeft":11)"},
        {500, false, R"("_requiredTurns": 11)", R"("movesLeft":15)"},
        {200, true, R"("_requiredTurns": 11)", R"("movesLeft":15)"},
        {200, false, R"("_requiredTurns": "eleven")", R"("movesLeft":15)"},
        {200, false, R"("_requiredTurns": 0)", R"("movesLeft":15)"},
        {200, false, R"("_requiredTurns": -3)", R"("movesLeft":15)"},
    };
    for (const auto& [status, isCut, turns, moves] : cases) {
        SCOPED_TRACE(fmt::format("{} after {}{}, {}", moves, status, isCut ? " cut short" : "", turns));
        const TemporaryFolder data;
        LoopbackServer server;
        Player play(SessionSettings{.dataFolder = data.Path().string(), .contentUrl = server.Url()});
        // Size and digest below are taken from the altered text, so a level with 0 or -3 turns
        // agrees with its manifest and can be turned down only for its value.
        const std::string level = Strings::Replace(ContentFiles::Read(Kitchen), R"("_requiredTurns": 15)", turns);
        server.answers["/Updates.json"] = {fmt::format(R"({{"files": [{{"name": "{}", "size": {}, "sha256": "{}"}}]}})",
                                                       Kitchen, level.size(), Digest::Sha256(level))};
        server.answers[fmt::format("/Updates/{}", Kitchen)] = {level, status, isCut};
        server.ServeEachFrame();
        play("wait rooms");
        play("enter 0");
        EXPECT_THAT(play("state"), testing::HasSubstr(moves));
        // Without this, the cases that expect the shipped 15 moves would also pass if the game had
        // never asked for the file.
        EXPECT_THAT(server.requestedPaths, testing::Contains(fmt::format("/Updates/{}", Kitchen)));
    }
}

/// A value that reads but that the game cannot use, served beside an 11-move first level: the label is refused whole,
/// and the first level keeps its shipped moves in that start and in the next one, offline.
TEST(DownloadedContentPlaythrough, ALabelWithAValueThatTheGameCannotUseIsRefusedWholeOnlineAndOffline) {
    // A served file: its name, a pattern of the shipped text and what it is replaced with.
    const std::tuple<std::string_view, std::string, std::string> cases[] = {
        {"Levels/05-Bathroom.asset.json", R"(\\"gravityDir\\":\d+)", R"(\"gravityDir\":99)"},
        {"Art/Sprites.json", R"("rect": \[\d+, \d+,)", R"("rect": [5000, 5000,)"},
        {"Art/Sprites.json", R"("rect": \[\d+, \d+,)", R"("rect": [-500, -500,)"},
        {"Art/Sprites.json", R"("pageSize": \[\d+, \d+\])", R"("pageSize": [8192, 8192])"},
    };
    for (const auto& [name, pattern, replacement] : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", name, replacement));
        const TemporaryFolder data;
        LoopbackServer server;
        // Both starts use one data folder. The second is given an address other than the server's,
        // so it has only the shipped content and what the first start left in the folder.
        for (const std::string& url : {server.Url(), std::string("http://127.0.0.1:1")}) {
            Player play(SessionSettings{.dataFolder = data.Path().string(), .contentUrl = url});
            // Filled in the first pass only; the second finds the answers there and leaves them.
            if (server.answers.empty()) {
                const std::string level =
                    Strings::Replace(ContentFiles::Read(Kitchen), R"("_requiredTurns": 15)", R"("_requiredTurns": 11)");
                // No format flag is given, so every match is replaced: each rectangle in the
                // sprite index gets the bad corner, `[12, 40,` becoming `[5000, 5000,`.
                // Backslashes in a replacement are plain text here, as only `$` is special.
                const std::string broken =
                    std::regex_replace(ContentFiles::Read(name), std::regex(pattern), replacement);
                std::vector<std::string> files;
                for (const auto& [file, text] : {std::pair(Kitchen, level), std::pair(name, broken)}) {
                    files.push_back(fmt::format(R"({{"name": "{}", "size": {}, "sha256": "{}"}})", file, text.size(),
                                                Digest::Sha256(text)));
                    server.answers[fmt::format("/Updates/{}", file)] = {text};
                }
                server.answers["/Updates.json"] = {fmt::format(R"({{"files": [{}]}})", fmt::join(files, ", "))};
            }
            server.ServeEachFrame();
            play("wait rooms");
            play("enter 0");
            // The served first level has nothing wrong with it, so a label taken file by file
            // would show 11 moves here.
            EXPECT_THAT(play("state"),
                        testing::AllOf(testing::HasSubstr(R"("movesLeft":15)"), testing::HasSubstr(R"("color":"Red")")))
                << url;
        }
        EXPECT_THAT(server.requestedPaths, testing::Contains(fmt::format("/Updates/{}", name)));
    }
}

// Runs two starts with the server and one with another address over one data folder, since a file
// kept by one start could still strand a later one. Size 0 and the digest of no bytes agree with
// the empty body, so the manifest gives no ground for refusing the file.
TEST(DownloadedContentPlaythrough, ARoomsSceneServedEmptyIsNeverUsedAndNoLaterStartIsStranded) {
    constexpr std::string_view Meta = "Scenes/Meta.scene.json";
    const TemporaryFolder data;
    LoopbackServer server;
    // Nothing to fetch beyond a file of no bytes, and a manifest other than none.
    server.answers["/Updates.json"] = {
        fmt::format(R"({{"files": [{{"name": "{}", "size": 0, "sha256": "{}"}}]}})", Meta, Digest::Sha256(""))};
    server.answers[fmt::format("/Updates/{}", Meta)] = {""};
    for (const std::string& url : {server.Url(), server.Url(), std::string("http://127.0.0.1:1")}) {
        SCOPED_TRACE(url);
        Player play(SessionSettings{.dataFolder = data.Path().string(), .contentUrl = url});
        server.ServeEachFrame();
        EXPECT_THAT(play("wait rooms"), testing::HasSubstr(R"("ok":true)"));
        play("enter 0");
        EXPECT_THAT(play("state"), testing::HasSubstr(R"("movesLeft":15)"));
    }
}

}
}

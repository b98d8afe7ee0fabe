/*
 * Follows a downloaded label through starts of the game: one that is used at once and in the next
 * start, one refused for a bad sound, and ones taken out of use when a scene fails to load.
 * `ServeLabel` puts the files and their manifest on a loopback server, a start downloads them, and
 * what the game then draws, logs, saves and plays is checked. The data folder carries the state
 * from one start to the next. A label has to be served before the rooms screen is waited for.
 */
#include "Engine/Content/ContentFiles.h"
#include "Engine/Files/Digest.h"
#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Strings/Strings.h"
#include "Game/EntryPoint/GameLoadingController.h"
#include "Tests/Playthroughs/Player.h"
#include "Tests/Support/LoopbackServer.h"

#include <fstream>
#include <functional>
#include <random>

namespace Kestrane::Tests {
namespace {

/// The start screen downloads the `Updates` label; this serves it as these files.
void ServeLabel(LoopbackServer& server, const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::string> entries;
    for (const auto& [name, bytes] : files) {
        // Size and digest are those of the bytes served, so a label made here can be refused for
        // what a file holds but not for a mismatch with its manifest.
        entries.push_back(
            fmt::format(R"({{"name": "{}", "size": {}, "sha256": "{}"}})", name, bytes.size(), Digest::Sha256(bytes)));
        server.answers["/Updates/" + name] = {bytes};
    }
    // The manifest is replaced whole, so a second call makes a label of its own files alone.
    // Answers for files of an earlier call remain on the server but are no longer listed.
    server.answers["/Updates.json"] = {fmt::format(R"({{"files": [{}]}})", fmt::join(entries, ", "))};
}

// Places are compared as text, so a failure shows both in full, such as `from (0, 0.5) by (0.25,
// 0.25)`.
std::string Describe(const Rect& uv) {
    return fmt::format("from ({}, {}) by ({}, {})", uv.x, uv.y, uv.width, uv.height);
}

/// Where on its page the rooms screen's play button takes its picture from.
std::string PlayButtonUv() {
    for (const Ref<Image>& image : SceneManager::FindAll<Image>()) {
        if (image->GetGameObject()->Name() == "Play" && image->GetSprite()) {
            return Describe(image->GetSprite()->Uv());
        }
    }
    // No rectangle is described in these words, so a missing button fails the comparison with
    // `UvOf` and tells why.
    return "there is no play button";
}

// Gives the expected place in the same wording as `PlayButtonUv`, so that the two compare
// directly.
std::string UvOf(std::string_view sprite) {
    return Describe(Assets::Load<Sprite>(sprite)->Uv());
}

/// The warnings that the game logs while it lives.
class Warnings {
public:
    // The handler is bound to this object, so the destructor has to remove the same pair;
    // otherwise the log would go on calling an object that is gone.
    Warnings() { Log::Written() += {this, &Warnings::OnLogWritten}; }
    ~Warnings() { Log::Written() -= {this, &Warnings::OnLogWritten}; }
    // A copy would hear nothing, and its destructor would remove a handler that it never added.
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    // Keeps the order in which the messages were logged and leaves repeats in, so a caller can
    // check how often a warning came. The match is case-sensitive.
    std::vector<std::string> Naming(std::string_view word) const {
        std::vector<std::string> found;
        std::ranges::copy_if(_messages, std::back_inserter(found),
                             [word](const std::string& message) { return message.find(word) != std::string::npos; });
        return found;
    }

private:
    void OnLogWritten(const LogEntry& entry) {
        if (entry.level == LogLevel::Warning) {
            _messages.push_back(entry.message);
        }
    }

    std::vector<std::string> _messages;
};

/// The save files of a data folder by name; not the analytics, which are no save.
std::map<std::string, std::string> SavesIn(const TemporaryFolder& data) {
    std::map<std::string, std::string> saves;
    // Only files directly in the folder count; those in folders below it are passed over.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            std::ifstream file(entry.path(), std::ios::binary);
            saves[entry.path().filename().string()] = {std::istreambuf_iterator<char>(file), {}};
        }
    }
    return saves;
}

// The served index gives the green button's name the red one's place, so a play button drawn from
// the red place shows that the served index is in use.
TEST(LabelInUsePlaythrough, AServedSpriteIndexIsDrawnFromTheRoomsOnInThatStartAndInTheNextOffline) {
    const TemporaryFolder data;
    // Outlives the server: after the block its address no longer answers, and the next start has
    // to make do with its data folder.
    std::string offlineUrl;
    {
        LoopbackServer server;
        offlineUrl = server.Url();
        Player play(SessionSettings{.dataFolder = data.Path().string(), .contentUrl = server.Url()});
        const std::string index = ContentFiles::Read("Art/Sprites.json");
        const auto entry = [&index](std::string_view sprite) {
            // Takes the text from the quoted name to the first closing brace, which holds only
            // while an entry has no object nested in it. A name that is not in the index gives an
            // empty string.
            const std::size_t start = index.find(fmt::format(R"("{}": {{)", sprite));
            return start == std::string::npos ? "" : index.substr(start, index.find('}', start) + 1 - start);
        };
        const std::string green = entry("Art/Interface/ButtonGreen");
        const std::string red = entry("Art/Interface/ButtonRed");
        ASSERT_FALSE(green.empty() || red.empty()) << "the shipped index has no green or no red button";
        // The green button is served with the red one's page and place.
        ServeLabel(server, {{"Art/Sprites.json",
                             Strings::Replace(index, green, Strings::Replace(red, "ButtonRed", "ButtonGreen"))}});
        server.ServeEachFrame();
        play("wait rooms");
        EXPECT_EQ(PlayButtonUv(), UvOf("Art/Interface/ButtonRed")) << "in the start that downloads the label";
        play("enter 0");
        play("leave");
        play("wait rooms");
        EXPECT_EQ(PlayButtonUv(), UvOf("Art/Interface/ButtonRed")) << "back from a level";
    }
    Player play(SessionSettings{.dataFolder = data.Path().string(), .contentUrl = offlineUrl});
    play("wait rooms");
    EXPECT_EQ(PlayButtonUv(), UvOf("Art/Interface/ButtonRed")) << "in the next start, offline";
}

TEST(LabelInUsePlaythrough, ALabelWithASoundThatIsNoSoundIsRefusedAndTheGamePlaysOnWithWhatShips) {
    // A start, and then the first level, from the saves of an earlier start: with nothing served, and with each label.
    const TemporaryFolder earlier;
    {
        // The block ends this player before its folder is copied.
        LoopbackServer server;
        Player play(SessionSettings{.dataFolder = earlier.Path().string(), .contentUrl = server.Url()});
        server.ServeEachFrame();
        play("wait rooms");
    }
    const auto playTheFirstLevel = [&earlier](const TemporaryFolder& data, LoopbackServer& server) {
        // Every run begins from a copy of the same saves, so that boards and saves can be compared
        // for equality between runs.
        std::filesystem::copy(earlier.Path(), data.Path(), std::filesystem::copy_options::recursive);
        Player play(SessionSettings{.dataFolder = data.Path().string(), .contentUrl = server.Url()});
        server.ServeEachFrame();
        play("wait rooms");
        play("enter 0");
        const std::string state = play("state");
        EXPECT_THAT(state, testing::HasSubstr(R"("movesLeft":15)"));
        play("leave");
        play("wait rooms");
        // Cuts the board out of the state, from `"cells"` up to `"lastHits"`, so that the rest of
        // the state plays no part in the comparison. A state without cells gives an empty string.
        const std::size_t cells = state.find(R"("cells")");
        return cells == std::string::npos ? "" : state.substr(cells, state.find(R"("lastHits")") - cells);
    };
    const TemporaryFolder shippedData;
    std::string shippedBoard;
    {
        LoopbackServer server;
        shippedBoard = playTheFirstLevel(shippedData, server);
        // Two empty boards would be equal as well, so the shipped one has to hold a chip before
        // others are measured against it.
        ASSERT_THAT(shippedBoard, testing::HasSubstr(R"("color")"));
    }
    for (const std::string sound : {"Sounds/Button.wav", "Sounds/MusicRooms.wav"}) {
        SCOPED_TRACE(sound);
        // The standard fixes this generator's sequence, so a fixed seed serves the same noise in
        // every run.
        std::mt19937 random(7);
        std::string noise(20000, '\0');
        std::ranges::generate(noise, [&random] { return static_cast<char>(random()); });
        const TemporaryFolder data;
        // Made before the player, so that warnings from its start are heard.
        const Warnings warnings;
        LoopbackServer server;
        ServeLabel(server, {{sound, noise}});
        EXPECT_EQ(playTheFirstLevel(data, server), shippedBoard);
        // Exactly one warning may name the label, and it has to name the file too; a repeated one
        // fails.
        EXPECT_THAT(warnings.Naming("Updates"),
                    testing::ElementsAre(
                        testing::AllOf(testing::HasSubstr(sound), testing::HasSubstr("is not a whole 16-bit"))));
        EXPECT_EQ(SavesIn(data), SavesIn(shippedData));
    }
}

// Each case starts once on a working label with an 11-move first level, then serves a label with a
// broken file and starts three times more. The moves tell which content is in use: 11 is the
// earlier label, 12 the broken one and 15 the shipped level. No case expects 12.
TEST(LabelInUsePlaythrough, ALabelThatBreaksASceneIsTakenBackInThatRunAndTheFirstLevelIsPlayedOnWhatWasBeforeIt) {
    constexpr std::string_view Kitchen = "Levels/00-Kitchen.asset.json";
    const std::string contextRoot = R"({"type": "SceneRoot", "_rootType": "Context"})";
    const auto withMoves = [](int moves) {
        return Strings::Replace(ContentFiles::Read(Kitchen), R"("_requiredTurns": 15)",
                                fmt::format(R"("_requiredTurns": {})", moves));
    };
    // The scene stays well-formed JSON and loses only its root's kind, so the fault comes out as
    // the scene is loaded.
    const auto withoutContextRoot = [&contextRoot](std::string_view scene) {
        return Strings::Replace(ContentFiles::Read(scene), contextRoot, R"({"type": "SceneRoot"})");
    };
    const std::string quit = R"("_sceneGuid": "Scenes/Popups/Level/Quit")";
    // Points the quit popup's reference at the heads-up display, a scene that loads but has no
    // popup. If the reference were not found, nothing would be broken and the case would test
    // nothing, hence the check.
    const auto withQuitAsHud = [&quit](std::string_view file) {
        const std::string refs = ContentFiles::Read(file);
        EXPECT_NE(refs.find(quit), std::string::npos) << "the shipped references have moved the quit popup";
        return Strings::Replace(refs, quit, R"("_sceneGuid": "Scenes/Hud")");
    };
    // A label that breaks the rooms goes back to the one before it. One that opened the rooms has passed its trial, and
    // the one before it is gone: a level, its heads-up display or a popup that breaks later goes back to the shipped
    // one, and so does a popup that loads as a scene with no popup in it. Each is what the player does that loads the
    // broken scene.
    struct Case {
        std::string file;
        std::function<std::string(std::string_view)> breakIt;
        // The first level's moves once the broken label is out of use.
        std::string moves;
        // The commands that load the broken scene, run only in the first start after the broken
        // label is served.
        std::vector<std::string> breaking;
        std::string reason;
    };
    const Case cases[] = {
        {"Scenes/Meta.scene.json", withoutContextRoot, R"("movesLeft":11)", {"wait rooms"}, "has no context root"},
        {"Scenes/Match3.scene.json", withoutContextRoot, R"("movesLeft":15)", {"enter 0"}, "has no context root"},
        {"Scenes/Hud.scene.json", withoutContextRoot, R"("movesLeft":15)", {"enter 0"}, "has no context root"},
        {"Scenes/Popups/Settings.scene.json",
         withoutContextRoot,
         R"("movesLeft":15)",
         {"tap Settings"},
         "has no context root"},
        {"Scenes/Refs.assets.json",
         withQuitAsHud,
         R"("movesLeft":15)",
         {"enter 0", "leave"},
         "Popup scene 'Quit' has no Popup on its root objects"},
    };
    for (const auto& [file, breakIt, moves, breaking, reason] : cases) {
        SCOPED_TRACE(file);
        const TemporaryFolder data;
        LoopbackServer server;
        const auto start = [&data](const std::string& url) {
            // The terms are provided before the caller gets the interpreter, so the download in
            // its first `wait rooms` goes by the empty check.
            auto play =
                std::make_unique<Interpreter>(SessionSettings{.dataFolder = data.Path().string(), .contentUrl = url});
            // What the check would have caught: with it turned off, the fault shows only as the scene loads.
            Services::Provide(std::make_shared<Game::Runtime::DownloadedContentTerms>(
                Game::Runtime::DownloadedContentTerms{.check = {}}));
            return play;
        };
        std::string broken;
        std::string twelve;
        {
            const auto play = start(server.Url());
            ServeLabel(server, {{std::string(Kitchen), withMoves(11)}});
            // Both texts are made before the 11-move label comes in. After that `ContentFiles`
            // could give the served level, which has no 15 to replace.
            broken = breakIt(file);
            twelve = withMoves(12);
            server.ServeEachFrame();
            ASSERT_EQ(play->Execute("wait rooms"), R"({"ok":true})");
            play->GetSession().Quit();
        }
        // Listens only from here on, so the start on the working label adds nothing to the counts
        // at the end.
        const Warnings warnings;
        // Both files come in one label, so 12 moves in the first level would show that part of it
        // had stayed in use.
        ServeLabel(server, {{std::string(Kitchen), twelve}, {file, broken}});
        bool isFirst = true;
        // The server offers the broken label to two starts, and the third is given another
        // address. All three use the data folder in which the 11-move label was downloaded.
        for (const std::string& url : {server.Url(), server.Url(), std::string("http://127.0.0.1:1")}) {
            SCOPED_TRACE(url);
            const auto play = start(url);
            server.ServeEachFrame();
            EXPECT_EQ(play->Execute("wait rooms"), R"({"ok":true})");
            // Reads the flag and clears it in one step, so the block runs in the first start only.
            // The later starts have to come up without meeting the broken scene.
            if (std::exchange(isFirst, false)) {
                for (const std::string& command : breaking) {
                    play->Execute(command);
                }
                EXPECT_EQ(play->Execute("wait rooms"), R"({"ok":true})") << "the player is brought back to the rooms";
                EXPECT_THAT(play->Execute("state"), testing::HasSubstr(R"("screen":"rooms","popups":[])"));
                // A level is entered and left once more, so the level, its display and the quit
                // popup are all used again after the label is taken back.
                EXPECT_EQ(play->Execute("enter 0"), R"({"ok":true})");
                EXPECT_EQ(play->Execute("leave"), R"({"ok":true})") << "through the quit popup";
                EXPECT_EQ(play->Execute("wait rooms"), R"({"ok":true})");
            }
            EXPECT_EQ(play->Execute("enter 0"), R"({"ok":true})");
            EXPECT_THAT(play->Execute("state"), testing::HasSubstr(moves));
            EXPECT_THAT(play->Execute("autoplay"), testing::HasSubstr(R"("won":true)"));
            // The answer after a win is not checked; what counts is that the rooms come up on the
            // next line.
            play->Execute("leave");
            EXPECT_EQ(play->Execute("wait rooms"), R"({"ok":true})");
            play->GetSession().Quit();
        }
        // One warning over all three starts: a label that came back into use and had to be taken
        // out again would add a second.
        EXPECT_THAT(warnings.Naming("is taken out of use"),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("'Updates'"), testing::HasSubstr(reason))));
        EXPECT_THAT(warnings.Naming("stays out of use"), testing::SizeIs(1));
    }
}

}
}

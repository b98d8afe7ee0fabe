#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Files/Digest.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Strings/Strings.h"
#include "Engine/Text/Text.h"
#include "Game/EntryPoint/GameLoadingController.h"
#include "Game/Rooms/UIRoomSwiper.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LoopbackServer.h"

#include <fmt/format.h>

#include <fstream>

namespace Kestrane::Tests {
namespace {

using Game::Runtime::DownloadedContentTerms;
using Game::Runtime::GameLoadingController;
using Game::Runtime::UIRoomSwiper;

/// The game's start, from a start screen that downloads the given labels from a server of the test's own.
class GameLoadingTest : public testing::Test {
protected:
    GameLoadingTest() { Log::Written() += {this, &GameLoadingTest::OnLogWritten}; }

    void TearDown() override {
        if (_application) {
            _application->Shutdown();
        }
        Log::Written() -= {this, &GameLoadingTest::OnLogWritten};
        EXPECT_THAT(_errors, testing::IsEmpty());
    }

    void OnLogWritten(const LogEntry& entry) {
        if (entry.level >= LogLevel::Error) {
            _errors.push_back(entry.message);
        } else if (entry.level == LogLevel::Warning) {
            _warnings.push_back(entry.message);
            if (entry.message.find("is taken out of use") != std::string::npos) {
                _takenBack.push_back(entry.message);
            } else if (entry.message.find("stays out of use") != std::string::npos) {
                _keptOut.push_back(entry.message);
            }
        }
    }

    /// A label of that many bytes in one file; a broken one lists its file, but the server does not have it.
    void Publish(const std::string& label, std::size_t bytes, bool isBroken = false) {
        const std::string content(bytes, 'k');
        _server.answers[fmt::format("/{}.json", label)] = {fmt::format(
            R"({{"files":[{{"name":"{}.txt","size":{},"sha256":"{}"}}]}})", label, bytes, Digest::Sha256(content))};
        if (!isBroken) {
            _server.answers[fmt::format("/{}/{}.txt", label, label)] = {content};
        }
    }

    static std::string Manifest(const std::string& name, const std::string& content) {
        return Manifest({{name, content}});
    }

    /// A manifest of these files, each a name and its content.
    static std::string Manifest(const std::vector<std::pair<std::string, std::string>>& files) {
        std::vector<std::string> entries;
        for (const auto& [name, content] : files) {
            entries.push_back(fmt::format(R"({{"name":"{}","size":{},"sha256":"{}"}})", name, content.size(),
                                          Digest::Sha256(content)));
        }
        return fmt::format(R"({{"files":[{}]}})", fmt::join(entries, ","));
    }

    /// A file as it ships with the game.
    static std::string Shipped(std::string_view name) {
        for (const std::filesystem::path& folder : Application::InstalledContent()) {
            if (std::ifstream file(folder / name, std::ios::binary); file) {
                return {std::istreambuf_iterator<char>(file), {}};
            }
        }
        ADD_FAILURE() << name << " does not ship with the game";
        return "";
    }

    /// The files that the data folder holds of a label's downloads, but its record.
    std::vector<std::string> CachedFiles(const std::string& label) const {
        std::vector<std::string> files;
        const std::filesystem::path folder = _folder.Path() / "Data/content" / label;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path() != folder / "manifest.json") {
                files.push_back(entry.path().lexically_relative(folder).generic_string());
            }
        }
        return files;
    }

    /// Ends this run, as a player who closes the game would.
    void Restart() {
        if (_application) {
            _application->Shutdown();
            _application.reset();
        }
    }

    void Start(const std::vector<std::string>& labels, const std::string& meta = "Scenes/Refs#Meta",
               std::optional<std::string> url = std::nullopt) {
        Restart();
        std::filesystem::create_directories(_folder.Path() / "Data");
        std::filesystem::create_directories(_folder.Path() / "Content/Test");
        std::string quoted;
        for (const std::string& label : labels) {
            quoted += fmt::format("{}\"{}\"", quoted.empty() ? "" : ", ", label);
        }
        std::ofstream(_folder.Path() / "Content/Test/Entry.scene.json") << fmt::format(
            R"({{"roots": [{{"name": "Start", "rect": {{}}, "components": [{{"type": "Canvas"}},
                {{"type": "GameLoadingController", "_downloadLabels": [{}], "_meta": "{}",
                  "_progressSliderContainer": "./Progress", "_progressSlider": "./Progress/Slider",
                  "_progressSliderText": "./Progress/Text"}}],
              "children": [{{"name": "Progress", "active": false, "rect": {{}}, "children": [
                {{"name": "Slider", "rect": {{}}, "components": [{{"type": "Slider"}}]}},
                {{"name": "Text", "rect": {{}}, "components": [{{"type": "Text"}}]}}]}}]}}]}})",
            quoted, meta);
        ApplicationSettings settings;
        settings.dataFolder = _folder.Path() / "Data";
        settings.contentFolders = Application::InstalledContent();
        settings.contentFolders.push_back(_folder.Path() / "Content");
        settings.contentUrl = url.value_or(_server.Url());
        _application.emplace(std::move(settings));
        _server.ServeEachFrame();
        if (!_isChecking) {
            Services::Provide(std::make_shared<DownloadedContentTerms>(DownloadedContentTerms{.check = {}}));
        }
        SceneManager::Load("Test/Entry", LoadSceneMode::Single);
        _slider = SceneManager::FindFirst<Slider>(Inactive::Include);
        _text = SceneManager::FindFirst<Text>(Inactive::Include);
    }

    /// Runs a while, noting the progress that the start screen shows.
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            _application->RunFrame(1.0 / 60);
            if (_slider && _slider->GetGameObject()->IsActiveInHierarchy()) {
                _shownProgress.push_back(_slider->NormalizedValue());
            }
        }
    }

    /// The rooms' carousel is up, and no loading screen hides it.
    static bool AreRoomsOpen() {
        const Ref<UIRoomSwiper> swiper = SceneManager::FindFirst<UIRoomSwiper>();
        const Ref<LoadingPresenter> loading = SceneManager::FindFirst<LoadingPresenter>(Inactive::Include);
        return swiper && swiper->IsActiveAndEnabled() && !(loading && loading->IsScreenUp());
    }

    TemporaryFolder _folder;
    LoopbackServer _server;
    std::optional<Application> _application;
    Ref<Slider> _slider;
    Ref<Text> _text;
    std::vector<float> _shownProgress;
    bool _isChecking = true;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _takenBack;
    std::vector<std::string> _keptOut;
};

TEST_F(GameLoadingTest, TheProgressTextGivesMegabytesWithTwoDecimals) {
    const Ref<GameObject> object = GameObject::Create("Start");
    object->SetActive(false);
    const Ref<GameLoadingController> controller = object->AddComponent<GameLoadingController>();
    const std::tuple<std::int64_t, std::int64_t, const char*> cases[] = {
        {25'165'824, 50'331'648, "24.00 / 48.00"},
        {0, 12'949'914, "0.00 / 12.35"},
        {1'048'576, 1'048'576, "1.00 / 1.00"},
    };
    for (const auto& [downloaded, total, text] : cases) {
        EXPECT_EQ(controller->ProgressText(downloaded, total), text);
    }
}

TEST_F(GameLoadingTest, DownloadsEachLabelInTurnAndThenOpensTheRooms) {
    Publish("First", 300);
    Publish("Second", 500);
    Start({"First", "Second"});
    Run(3);
    // Each manifest is asked for once, by the size query, and the download goes on from it.
    EXPECT_THAT(_server.requestedPaths,
                testing::ElementsAre("/First.json", "/First/First.txt", "/Second.json", "/Second/Second.txt"));
    ASSERT_FALSE(_shownProgress.empty());
    EXPECT_EQ(_shownProgress.front(), 0);
    EXPECT_EQ(_slider->NormalizedValue(), 1);
    EXPECT_FALSE(_slider->GetGameObject()->GetTransform()->Parent()->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(AreRoomsOpen());
}

TEST_F(GameLoadingTest, ALabelThatFailsIsLoggedWithItsReasonAndTheRoomsOpenAllTheSame) {
    const std::string scene = R"({"roots": [{"name": "Main", "components": [{"type": "Confetti"}]}]})";
    const std::string brokenScene = Manifest("Scenes/Meta.scene.json", scene);
    // Nothing to fetch, and a new manifest all the same.
    const std::string emptyScene = Manifest("Scenes/Meta.scene.json", "");
    // A scene that reads well, but the start screen's own.
    const std::string entry = R"({"roots": []})";
    const std::string ownScene = Manifest("Test/Entry.scene.json", entry);
    const std::pair<std::map<std::string, LoopbackServer::Answer>, std::string> cases[] = {
        {{{"/Broken/Broken.txt", {"<html>Not found</html>", 404}}}, "404"},
        {{{"/Broken/Broken.txt", {std::string(200, 'x')}}}, "digest"},
        {{{"/Broken.json", {"<html>Not found</html>", 404}}}, "404"},
        {{{"/Broken.json", {"<html>Sorry</html>"}}}, "'Broken.json'"},
        {{{"/Broken.json", {brokenScene}}, {"/Broken/Scenes/Meta.scene.json", {scene}}}, "unknown type 'Confetti'"},
        {{{"/Broken.json", {emptyScene}}, {"/Broken/Scenes/Meta.scene.json", {""}}}, "empty"},
        {{{"/Broken.json", {ownScene}}, {"/Broken/Test/Entry.scene.json", {entry}}},
         "'Test/Entry.scene.json' cannot come from a download"},
    };
    for (const auto& [answers, reason] : cases) {
        SCOPED_TRACE(reason);
        _server.answers.clear();
        _server.requestedPaths.clear();
        Publish("First", 300);
        Publish("Broken", 200);
        for (const auto& [path, answer] : answers) {
            _server.answers[path] = answer;
        }
        Start({"First", "Broken"});
        Run(3);
        EXPECT_THAT(_server.requestedPaths, testing::Contains("/First/First.txt"));
        EXPECT_FALSE(_slider->GetGameObject()->GetTransform()->Parent()->GetGameObject()->IsActiveSelf());
        EXPECT_TRUE(AreRoomsOpen());
        EXPECT_THAT(_warnings,
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("'Broken'"), testing::HasSubstr(reason))));
        EXPECT_THAT(_server.requestedPaths, testing::Not(testing::Contains("/Broken/Test/Entry.scene.json")));
        // The next start is not held up by what the last one refused.
        _warnings.clear();
        _application->Shutdown();
        _application.reset();
        _server.answers.clear();
        Start({"First", "Broken"});
        Run(3);
        EXPECT_TRUE(AreRoomsOpen());
        _warnings.clear();
        _application->Shutdown();
        _application.reset();
        std::filesystem::remove_all(_folder.Path() / "Data");
    }
}

TEST_F(GameLoadingTest, ALabelThatBreaksTheRoomsIsTakenOutOfUseAndTheRoomsOpenWithoutIt) {
    // What the check would have caught: with it turned off, the fault only shows as the rooms load.
    _isChecking = false;
    const std::string scene = R"({"roots": [)";
    _server.answers["/Broken.json"] = {Manifest("Scenes/Meta.scene.json", scene)};
    _server.answers["/Broken/Scenes/Meta.scene.json"] = {scene};
    Start({"Broken"});
    Run(5);
    EXPECT_TRUE(AreRoomsOpen());
    EXPECT_THAT(_warnings, testing::ElementsAre(testing::AllOf(testing::HasSubstr("'Broken'"),
                                                               testing::HasSubstr("Scenes/Meta.scene.json: line 1"))));
    _warnings.clear();
    _errors.clear();

    // The same manifest stays out of use in the next start, and says why, even once the cache has lost its file; a new
    // one is taken again, and the first stays out after it too.
    const std::tuple<std::string, bool> offers[] = {
        {scene, false}, {scene, false}, {scene + " ", true}, {scene, false}};
    for (const auto& [offered, isTaken] : offers) {
        Restart();
        _server.answers["/Broken.json"] = {Manifest("Scenes/Meta.scene.json", offered)};
        _server.answers["/Broken/Scenes/Meta.scene.json"] = {offered};
        _server.requestedPaths.clear();
        Start({"Broken"});
        Run(5);
        EXPECT_TRUE(AreRoomsOpen()) << isTaken;
        EXPECT_THAT(_warnings, testing::ElementsAre(testing::AllOf(
                                   testing::HasSubstr("'Broken'"),
                                   testing::HasSubstr(isTaken ? "is taken out of use" : "stays out of use"),
                                   testing::HasSubstr("Scenes/Meta.scene.json: line 1"))))
            << isTaken;
        EXPECT_EQ(std::ranges::count(_server.requestedPaths, "/Broken/Scenes/Meta.scene.json"), isTaken ? 1 : 0);
        _warnings.clear();
        _errors.clear();
        // Nothing of the refused download is kept to tell it by.
        EXPECT_THAT(CachedFiles("Broken"), testing::IsEmpty());
    }
}

TEST_F(GameLoadingTest, ANewLabelThatFailsOnTheWayToTheRoomsIsTakenBackAndTheRoomsOpenInThatStartAndEveryLaterOne) {
    // What the check does not catch, or would have caught: with it turned off, each fault shows only as the game runs.
    _isChecking = false;
    const auto changed = [](std::string_view name, std::string_view from, std::string_view to) {
        const std::string shipped = Shipped(name);
        EXPECT_NE(shipped.find(from), std::string::npos) << name << " no longer holds " << from;
        return std::pair(std::string(name), Strings::Replace(shipped, from, to));
    };
    const std::string contextRoot = R"({"type": "SceneRoot", "_rootType": "Context"})";
    // Whether the game itself logs the fault as an error on the way, as the loader does a scene that fails, before the
    // label is taken back for it.
    constexpr bool ByTheGame = true;
    using Files = std::vector<std::pair<std::string, std::string>>;
    const std::tuple<Files, std::string, bool> cases[] = {
        {{changed("Scenes/Meta.scene.json", R"([{"type": "UnlockLoadingScreenHidingAction"}])", "[]")},
         "did not take input within 30 s",
         false},
        // The loading screen stays up over rooms that would take input: the player still sees only the loading screen.
        {{changed("Scenes/Meta.scene.json", R"([{"type": "UnlockLoadingScreenHidingAction"}])", "[]"),
          changed("Scenes/Core.scene.json", R"({"type": "LoadingScreenInputLocker"},)", "")},
         "did not take input within 30 s",
         false},
        {{changed("Scenes/Meta.scene.json", R"({"name": "Start", )", R"({"name": "Start", "active": false, )")},
         "did not take input within 30 s",
         false},
        {{changed("Scenes/Refs.assets.json",
                  R"("Meta": {"type": "SceneReference", "id": "scene.meta", "_sceneGuid": )"
                  R"("Scenes/Meta"},)",
                  "")},
         "there is no content 'Scenes/Refs#Meta'",
         false},
        {{{"Catalog.json", R"({"firstScene": "Scenes/Entry", "addresses": {}})"}},
         "Project context prefab is not found",
         false},
        {{changed("Scenes/Refs.assets.json", R"("_sceneGuid": "Scenes/Meta")", R"("_sceneGuid": "Scenes/Match3")")},
         "is not registered",
         ByTheGame},
        {{changed("Scenes/Global.scene.json", contextRoot, R"({"type": "SceneRoot"})")},
         "has no context root",
         ByTheGame},
        {{changed("Scenes/Core.scene.json", contextRoot, R"({"type": "SceneRoot"})")},
         "has no context root",
         ByTheGame},
    };
    for (const auto& [files, reason, isLoggedByTheGame] : cases) {
        SCOPED_TRACE(fmt::format("{}, with {} changed", reason, files.back().first));
        _server.answers.clear();
        _server.answers["/Broken.json"] = {Manifest(files)};
        for (const auto& [name, text] : files) {
            _server.answers["/Broken/" + name] = {text};
        }
        for (const std::string& url : {_server.Url(), _server.Url(), std::string("http://127.0.0.1:1")}) {
            Start({"Broken"}, "Scenes/Refs#Meta", url);
            Run(40);
            EXPECT_TRUE(AreRoomsOpen()) << url;
            // What the label broke is told once, as the warning that takes it back, and is no error of the game's.
            if (!isLoggedByTheGame) {
                EXPECT_THAT(_errors, testing::IsEmpty()) << url;
            }
            _errors.clear();
        }
        EXPECT_THAT(_takenBack,
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("'Broken'"), testing::HasSubstr(reason))));
        EXPECT_THAT(_keptOut,
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("'Broken'"), testing::HasSubstr(reason))))
            << "the start with the same server says why the label stays out";
        Restart();
        std::filesystem::remove_all(_folder.Path() / "Data");
        _takenBack.clear();
        _keptOut.clear();
    }
}

TEST_F(GameLoadingTest, ALabelOnTrialInTwoRunsThatEndedBeforeTheRoomsIsTakenBackAtTheNextStartForTheOneBefore) {
    const auto serve = [this](const std::string& text) {
        _server.answers["/Notes.json"] = {Manifest("Test/Note.txt", text)};
        _server.answers["/Notes/Test/Note.txt"] = {text};
    };
    serve("the one that worked");
    Start({"Notes"});
    Run(5);
    ASSERT_TRUE(AreRoomsOpen());
    // Two runs on the new one that end, as a crash or a kill would, before the rooms take input.
    serve("the new one");
    for (int run = 0; run < 2; ++run) {
        Restart();
        Start({"Notes"});
        while (!Services::Get<Game::Runtime::LabelTrial>().HasBegun()) {
            Run(1.0 / 60);
        }
        EXPECT_EQ(ContentFiles::Read("Test/Note.txt"), "the new one");
        EXPECT_FALSE(AreRoomsOpen());
    }
    Restart();
    Start({"Notes"});
    Run(5);
    EXPECT_TRUE(AreRoomsOpen());
    EXPECT_EQ(ContentFiles::Read("Test/Note.txt"), "the one that worked");
    EXPECT_THAT(_takenBack, testing::ElementsAre(testing::AllOf(testing::HasSubstr("'Notes'"),
                                                                testing::HasSubstr("2 runs ended on it"))));
}

TEST_F(GameLoadingTest, ALargeSpriteIndexIsParsedAPieceAFrameBeforeTheRoomsAndTheirLoadDoesNotParseItAgain) {
    // The shipped index with thousands more sprites, each as the bomb is.
    std::string index = Shipped("Art/Sprites.json");
    const std::string bomb = R"("Art/Board/Bomb":)";
    const std::size_t entry = index.find(bomb) + bomb.size();
    const std::string sprite = index.substr(entry, index.find('}', entry) + 1 - entry);
    std::string more;
    for (int extra = 0; extra < 12'000; ++extra) {
        more += fmt::format("\n  \"Art/Extra/Sprite{}\":{},", extra, sprite);
    }
    index.insert(index.find('{') + 1, more);
    const auto size = std::ssize(index);
    _server.answers["/Updates.json"] = {Manifest("Art/Sprites.json", index)};
    _server.answers["/Updates/Art/Sprites.json"] = {index};
    // The start that downloads it, and checks it first, and the next one, which has it from the cache.
    for (const char* start : {"downloading", "cached"}) {
        SCOPED_TRACE(start);
        Start({"Updates"});
        std::int64_t mostInAFrame = 0;
        // What was parsed for the content tree in use: the check's own tree has another number.
        std::int64_t inThisTree = 0;
        for (int frame = 0; frame < 60 * 60 && !AreRoomsOpen(); ++frame) {
            const std::int64_t generation = ContentFiles::Generation();
            const std::int64_t before = ContentDocument::ParsedBytes();
            _application->RunFrame(1.0 / 60);
            const std::int64_t parsed = ContentDocument::ParsedBytes() - before;
            mostInAFrame = std::max(mostInAFrame, parsed);
            inThisTree = ContentFiles::Generation() == generation ? inThisTree + parsed : parsed;
        }
        ASSERT_TRUE(AreRoomsOpen());
        EXPECT_LT(mostInAFrame, size / 4) << "bytes parsed in one frame, with an index of " << size;
        EXPECT_GE(inThisTree, size);
        EXPECT_LT(inThisTree, size * 3 / 2) << "the index was parsed again";
        EXPECT_THAT(_warnings, testing::IsEmpty());
        Restart();
    }
}

TEST_F(GameLoadingTest, ASpriteIndexThatDoesNotReadFailsWhereItsFirstSpriteIsReadThoughTheStartHasReadItAhead) {
    // What the check would have caught: with it turned off, the fault shows only where the first sprite is read, on
    // the way to the rooms.
    _isChecking = false;
    const std::string shipped = Shipped("Art/Sprites.json");
    const std::string index = shipped.substr(0, shipped.rfind('}'));
    _server.answers["/Broken.json"] = {Manifest("Art/Sprites.json", index)};
    _server.answers["/Broken/Art/Sprites.json"] = {index};
    Start({"Broken"});
    Run(5);
    EXPECT_TRUE(AreRoomsOpen());
    EXPECT_THAT(_warnings,
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr("'Broken'"), testing::HasSubstr("is taken out of use"),
                    testing::HasSubstr(fmt::format("_sprite: Art/Sprites.json: line {}: Missing a comma or '}}'",
                                                   std::ranges::count(index, '\n') + 1)))));
    _warnings.clear();
    _errors.clear();
}

TEST_F(GameLoadingTest, ARoomsSceneThatCannotBeHadIsAnErrorAndTheStartScreenStays) {
    Start({}, "Items/Items#Moves");
    Run(1);
    EXPECT_FALSE(AreRoomsOpen());
    ASSERT_EQ(_errors.size(), 1);
    EXPECT_THAT(_errors.front(), testing::HasSubstr("did not load"));
    _errors.clear();
}

TEST_F(GameLoadingTest, ALabelWithNothingToDownloadShowsNoProgress) {
    Start({"Unknown"});
    Run(3);
    EXPECT_TRUE(_shownProgress.empty());
    EXPECT_TRUE(AreRoomsOpen()) << "a size that cannot be had counts as nothing to download";
}

TEST_F(GameLoadingTest, ContentAlreadyCachedShowsNoProgress) {
    Publish("First", 300);
    Start({"First"});
    Run(3);
    ASSERT_TRUE(AreRoomsOpen());
    _application->Shutdown();
    _application.reset();
    _shownProgress.clear();
    Start({"First"});
    Run(3);
    EXPECT_TRUE(_shownProgress.empty());
    EXPECT_TRUE(AreRoomsOpen());
}

}
}

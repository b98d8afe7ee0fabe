#include "Engine/Content/ContentFiles.h"
#include "Engine/Files/Digest.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Network/ContentDownload.h"
#include "Engine/Strings/Strings.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LoopbackServer.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <stdexcept>

namespace Kestrane::Tests {
namespace {

namespace fs = std::filesystem;

/// Nothing listens there: the port is taken and closed again at once.
std::string DeadUrl() {
    const LoopbackServer gone;
    return gone.Url();
}

/// All that this process has read so far, from files and sockets alike, as the kernel counts it.
std::int64_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::int64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    throw std::runtime_error("/proc/self/io has no rchar");
}

class ContentDownloadTest : public testing::Test {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    void Launch(const std::string& url) {
        ApplicationSettings settings;
        settings.dataFolder = _folder.Path();
        settings.contentUrl = url;
        _application.emplace(settings);
        _server.ServeEachFrame();
    }

    static std::string Manifest(const Files& files) {
        std::vector<std::string> entries;
        for (const auto& [name, bytes] : files) {
            entries.push_back(
                fmt::format(R"({{"name":"{}","size":{},"sha256":"{}"}})", name, bytes.size(), Digest::Sha256(bytes)));
        }
        return R"({"files":[)" + Strings::Join(",", entries) + "]}";
    }

    void Publish(const Files& files) {
        for (const auto& [name, bytes] : files) {
            _server.answers["/Rooms/" + Strings::Replace(name, " ", "%20")] = {bytes};
        }
        _server.answers["/Rooms.json"] = {Manifest(files)};
    }

    std::shared_ptr<ContentDownload> Finish(std::shared_ptr<ContentDownload> download) {
        _progress.clear();
        for (int frame = 0; frame < 10'000 && !download->IsDone(); ++frame) {
            _application->RunFrame(0.01);
            _progress.insert(download->Progress());
        }
        return download;
    }

    /// As the start screen does it: the size, and then the rest from the same manifest.
    std::shared_ptr<ContentDownload> MeasureAndFetch(ContentDownload::Check check = {}) {
        return Finish(Finish(ContentDownload::Measure("Rooms"))->Fetch(std::move(check)));
    }

    /// A start as the start screen makes it, the size query and then the download, timed frame by frame: the first
    /// "frame" is the call that begins it.
    struct TimedStart {
        std::shared_ptr<ContentDownload> download;
        std::vector<std::chrono::steady_clock::duration> frames;

        std::chrono::steady_clock::duration Longest() const { return std::ranges::max(frames); }
        std::chrono::steady_clock::duration Total() const {
            return std::accumulate(frames.begin(), frames.end(), std::chrono::steady_clock::duration());
        }
        /// The frames and the longest of them, for a message.
        std::string Shown() const {
            return fmt::format("{} frames, the longest {} ms", frames.size(),
                               std::chrono::duration_cast<std::chrono::milliseconds>(Longest()).count());
        }
    };
    TimedStart StartTimed() {
        using Clock = std::chrono::steady_clock;
        TimedStart start;
        auto begun = Clock::now();
        start.download = ContentDownload::Measure("Rooms");
        start.frames.push_back(Clock::now() - begun);
        for (bool isFetching = false; start.frames.size() < 10'000;) {
            begun = Clock::now();
            if (start.download->IsDone() && !isFetching) {
                start.download = start.download->Fetch({});
                isFetching = true;
            } else {
                _application->RunFrame(0.01);
            }
            start.frames.push_back(Clock::now() - begun);
            if (isFetching && start.download->IsDone()) {
                break;
            }
        }
        return start;
    }

    /// A label of thousands of small files in the cache, as an older game recorded them, without their stamps.
    Files PlantLargeLabel(int count) const {
        Files files;
        for (int index = 0; index < count; ++index) {
            files.emplace_back(fmt::format("Extra/{:04}.bin", index), fmt::format("extra file {}", index));
        }
        FileSystem::CreateDirectory((_folder.Path() / "content/Rooms/1/Extra").string());
        for (const auto& [name, bytes] : files) {
            FileSystem::WriteAll((_folder.Path() / "content/Rooms/1" / name).string(), bytes);
        }
        FileSystem::WriteAll((_folder.Path() / "content/Rooms/manifest.json").string(),
                             R"({"generation":1,)" + Manifest(files).substr(1));
        return files;
    }

    /// The label that `PlantLargeLabel` planted, served and put in place by a start that passed it, and then served
    /// again with one file changed: the changed one goes on trial with the passed one to go back to.
    void ConfirmThenChangeOne(Files& files) {
        Publish(files);
        Launch(_server.Url());
        ASSERT_TRUE(StartTimed().download->IsInUse());
        files[700].second = "changed";
        Publish(files);
    }

    /// The label that `PlantLargeLabel` planted, as if a start had put it in place and the game had not yet run on
    /// it: it has nothing to go back to but the content that ships with the game.
    void PutOnTrial() const {
        const std::string record = (_folder.Path() / "content/Rooms/manifest.json").string();
        FileSystem::WriteAll(record, Strings::Replace(FileSystem::ReadAll(record), R"({"generation":1,)",
                                                      R"({"generation":1,"manifest":"new","trial":1,)"));
    }

    /// How many names stand under a folder, none of them followed.
    static std::size_t NamesUnder(const fs::path& folder) {
        std::error_code missing;
        const auto names = fs::recursive_directory_iterator(folder, missing);
        return static_cast<std::size_t>(std::distance(begin(names), end(names)));
    }

    /// What the game reads as the content file, or nothing.
    static std::string ReadContent(std::string_view name) {
        return ContentFiles::Find(name) ? ContentFiles::Read(name) : "(no such file)";
    }

    /// Whether the record is taken with the stamps of its files, which follow the files' change times: a download
    /// kept a file under a second name for a while.
    enum class Stamps { Kept, Left };
    /// Everything under the data folder's "content", byte for byte; a link is its target, never followed. With
    /// `Stamps::Left`, the record without the stamps of its files.
    std::map<std::string, std::string> Cache(Stamps stamps = Stamps::Kept) const {
        std::map<std::string, std::string> entries;
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(_folder.Path() / "content", missing)) {
            const std::string name = entry.path().lexically_relative(_folder.Path()).generic_string();
            if (entry.is_symlink()) {
                entries[name] = "link to " + fs::read_symlink(entry.path()).string();
            } else if (entry.is_regular_file()) {
                entries[name] = FileSystem::ReadAll(entry.path());
                if (stamps == Stamps::Left && entry.path().filename() == "manifest.json") {
                    entries[name] = std::regex_replace(entries[name], std::regex(R"(,"stamp":\{[^}]*\})"), "");
                }
            } else {
                entries[name] = "folder";
            }
        }
        return entries;
    }

    TemporaryFolder _folder;
    LoopbackServer _server;
    std::optional<Application> _application;
    std::set<float> _progress;
};

TEST_F(ContentDownloadTest, ContentThatShipsWithTheGameHasNothingToDownload) {
    Launch("");
    const auto measured = ContentDownload::Measure("Rooms");
    EXPECT_EQ(measured->Status(), OperationStatus::Succeeded);
    EXPECT_EQ(measured->Size(), 0);
}

TEST_F(ContentDownloadTest, FetchesOnlyWhatTheCacheLacksAndMakesItContent) {
    Publish({{"Attic/a b.txt", "1"}, {"old.txt", "234"}});
    Launch(_server.Url());
    EXPECT_EQ(Finish(ContentDownload::Measure("Rooms"))->Size(), 4);
    EXPECT_EQ(Finish(ContentDownload::Start("Rooms"))->Status(), OperationStatus::Succeeded);
    EXPECT_THAT(_progress, testing::ElementsAre(0, 0.25, 1));
    EXPECT_EQ(ContentFiles::Read("Attic/a b.txt"), "1");

    Launch(_server.Url());
    _server.requestedPaths.clear();
    const auto measured = Finish(ContentDownload::Measure("Rooms"));
    EXPECT_EQ(measured->Size(), 0);
    EXPECT_EQ(Finish(measured->Fetch({}))->Status(), OperationStatus::Succeeded);
    EXPECT_EQ(ContentFiles::Read("old.txt"), "234");
    EXPECT_THAT(_server.requestedPaths, testing::ElementsAre("/Rooms.json"));

    Publish({{"Attic/a b.txt", "1"}, {"new.txt", "56"}});
    _server.requestedPaths.clear();
    Finish(ContentDownload::Start("Rooms"));
    EXPECT_THAT(_server.requestedPaths, testing::ElementsAre("/Rooms.json", "/Rooms/new.txt"));
    EXPECT_FALSE(ContentFiles::Find("old.txt"));
    // The download that it replaced serves nothing any more, not even a file put back by hand where it was.
    FileSystem::CreateDirectory(_folder.Path() / "content/Rooms/1");
    FileSystem::WriteAll(_folder.Path() / "content/Rooms/1/old.txt", "234");
    EXPECT_FALSE(ContentFiles::Find("old.txt"));
}

TEST_F(ContentDownloadTest, ANewManifestGoesIntoUseOnlyThroughTheCheckEvenWithNothingToFetch) {
    // One that only drops a file, and one that adds a file of no bytes.
    const std::pair<Files, std::string> manifests[] = {
        {{{"a.txt", "1"}}, "(no such file)"},
        {{{"a.txt", "1"}, {"b.txt", "2"}, {"empty.txt", ""}}, ""},
    };
    for (const auto& [files, empty] : manifests) {
        Publish({{"a.txt", "1"}, {"b.txt", "2"}});
        Launch(_server.Url());
        ASSERT_EQ(Finish(ContentDownload::Start("Rooms"))->Status(), OperationStatus::Succeeded);
        const auto before = Cache(Stamps::Left);
        Publish(files);
        std::vector<std::string> checked;
        // It refuses the label a frame after it begins.
        const auto refuse = [&](const std::string&, const std::vector<std::string>& names) {
            checked = names;
            return ContentDownload::CheckStep(
                [](std::int64_t&) -> bool { throw ContentError("'empty.txt' is empty"); });
        };
        for (const bool isRefused : {true, false}) {
            SCOPED_TRACE(fmt::format("{} files, {}", files.size(), isRefused ? "refused" : "taken"));
            Launch(_server.Url());
            const auto measuredFrom = Cache();
            const auto measured = Finish(ContentDownload::Measure("Rooms"));
            EXPECT_EQ(measured->Size(), 0);
            // The size query puts nothing into use, nor changes the cache.
            EXPECT_EQ(ReadContent("a.txt"), "(no such file)");
            EXPECT_EQ(Cache(), measuredFrom);
            checked.clear();
            const auto download =
                Finish(measured->Fetch(isRefused ? ContentDownload::Check(refuse) : ContentDownload::Check()));
            if (isRefused) {
                EXPECT_EQ(checked.size(), files.size());
                EXPECT_THAT(download->ErrorMessage(), testing::HasSubstr("'empty.txt' is empty"));
                EXPECT_EQ(Cache(Stamps::Left), before);
                EXPECT_EQ(ReadContent("b.txt"), "2");
            } else {
                EXPECT_EQ(download->Status(), OperationStatus::Succeeded) << download->ErrorMessage();
                EXPECT_EQ(ReadContent("b.txt"), files.size() == 1 ? "(no such file)" : "2");
                EXPECT_EQ(ReadContent("empty.txt"), empty);
            }
        }
    }
}

TEST_F(ContentDownloadTest, AManifestOfNamesInManyLettersIsReadAsWholeOverFrames) {
    // Some 300 KB of names of two-byte letters, more than a frame reads of a manifest.
    std::string folder;
    for (int letter = 1; letter <= 8 * 120; ++letter) {
        folder += letter % 120 == 0 ? "\xC3\xBC/" : "\xC3\xBC";
    }
    Files files;
    for (int index = 0; index < 150; ++index) {
        files.emplace_back(fmt::format("{}{}.txt", folder, index), std::to_string(index));
    }
    for (const auto& [name, bytes] : files) {
        _server.answers["/Rooms/" + Strings::Replace(HttpRequest::Escape(name), "%2F", "/")] = {bytes};
    }
    _server.answers["/Rooms.json"] = {Manifest(files)};
    ASSERT_GT(_server.answers["/Rooms.json"].body.size(), 300'000);
    Launch(_server.Url());
    const auto download = Finish(ContentDownload::Start("Rooms"));
    ASSERT_EQ(download->Status(), OperationStatus::Succeeded) << download->ErrorMessage();
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(ReadContent(name), bytes);
    }
}

TEST_F(ContentDownloadTest, ALabelLargerThanTheDiskIsRefusedBeforeAnythingIsFetched) {
    _server.answers["/Rooms.json"] = {R"({"files":[{"name":"large.bin","size":1000000000000000,"sha256":"00"}]})"};
    Launch(_server.Url());
    const auto download = Finish(ContentDownload::Start("Rooms"));
    EXPECT_EQ(download->Status(), OperationStatus::Failed);
    EXPECT_THAT(download->ErrorMessage(),
                testing::ContainsRegex("needs 1000000000000000 bytes, and the disk has [0-9]+ free"));
    EXPECT_THAT(_server.requestedPaths, testing::ElementsAre("/Rooms.json"));
    EXPECT_EQ(Cache(), (std::map<std::string, std::string>{}));
}

TEST_F(ContentDownloadTest, AManifestIsWholeWithinTheStartTimeWhateverItsSize) {
    // 100 KB at 1.5 KB a second would have 26 s by its size at the steady rate; it has the second of the start time.
    _server.answers["/Rooms.json"] = {.body = std::string(100'000, ' '), .bytesPerSecond = 1'500};
    Launch(_server.Url());
    Services::Provide(std::make_shared<HttpLimits>(
        HttpLimits{1000, std::chrono::seconds(2), std::chrono::milliseconds(1000), 4'000}));
    const auto start = std::chrono::steady_clock::now();
    const auto measured = Finish(ContentDownload::Measure("Rooms"));
    EXPECT_EQ(measured->Status(), OperationStatus::Failed);
    EXPECT_THAT(measured->ErrorMessage(), testing::HasSubstr("did not come whole within 1 s"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(ContentDownloadTest, MeasuresFilesLargerThanTwoGigabytes) {
    _server.answers["/Rooms.json"] = {R"({"files":[{"name":"large.bin","size":3000000000,"sha256":"00"}]})"};
    Launch(_server.Url());
    const auto measured = Finish(ContentDownload::Measure("Rooms"));
    EXPECT_EQ(measured->Status(), OperationStatus::Succeeded) << measured->ErrorMessage();
    EXPECT_EQ(measured->Size(), 3'000'000'000);
}

TEST_F(ContentDownloadTest, AnyFaultFailsTheDownloadAndKeepsTheCacheByteForByte) {
    Publish({{"a.txt", "old"}});
    Launch(_server.Url());
    Finish(ContentDownload::Start("Rooms"));
    // A file stamped within the tick in which it was written is read again, and stamped anew, at the next start.
    const auto before = Cache(Stamps::Left);

    const std::tuple<std::string, LoopbackServer::Answer, const char*> faults[] = {
        {"b.txt", {"evil"}, "digest"},
        {"b.txt", {"good and then some"}, "longer than expected"},
        {"b.txt", {"good", 200, true}, "partial"},
        {"b.txt", {"good", 500}, "500"},
    };
    for (const auto& [name, answer, complaint] : faults) {
        // The new "a.txt" arrives whole before the fault.
        Publish({{"a.txt", "new"}, {name, "good"}});
        _server.answers["/Rooms/" + name] = answer;
        const auto download = Finish(ContentDownload::Start("Rooms"));
        EXPECT_EQ(download->Status(), OperationStatus::Failed) << complaint;
        EXPECT_THAT(download->ErrorMessage(), testing::HasSubstr(complaint));
        EXPECT_EQ(ContentFiles::Read("a.txt"), "old") << complaint;
        EXPECT_EQ(Cache(Stamps::Left), before) << complaint;
    }
    EXPECT_EQ(FileSystem::List(_folder.Path()).size(), 1);

    _server.answers["/Rooms.json"] = {R"({"files":[3]})"};
    EXPECT_EQ(Finish(ContentDownload::Measure("Rooms"))->Status(), OperationStatus::Failed);
}

TEST_F(ContentDownloadTest, NamesAreCheckedBeforeAnythingIsMeasuredOrFetched) {
    const std::string digest = Digest::Sha256("x");
    const auto entry = [&](std::string_view jsonName) {
        return fmt::format(R"({{"name":"{}","size":1,"sha256":"{}"}})", jsonName, digest);
    };
    const std::pair<std::vector<std::string>, const char*> manifests[] = {
        {{R"(a\u0000b.txt)"}, R"('a\x00b.txt' holds a NUL)"},
        {{"a//b.txt"}, "'a//b.txt' has an empty part"},
        {{"a/"}, "'a/' has an empty part"},
        {{""}, "'' has an empty part"},
        {{"./a.txt"}, "'./a.txt' has an empty part or a '.'"},
        {{"a/../../b.txt"}, "'a/../../b.txt' leaves the cache"},
        {{"/tmp/escaped.txt"}, "'/tmp/escaped.txt' leaves the cache"},
        {{"Levels", "Levels/x"}, "'Levels' is also the folder of 'Levels/x'"},
        {{"Levels/x/y", "Levels"}, "'Levels' is also the folder of 'Levels/x/y'"},
        {{"a.txt", "b.txt", "a.txt"}, "'a.txt' is listed twice"},
    };
    Launch(_server.Url());
    for (const auto& [names, complaint] : manifests) {
        std::vector<std::string> entries;
        for (const std::string& name : names) {
            entries.push_back(entry(name));
            _server.answers["/Rooms/" + name] = {"x"};
        }
        _server.answers["/Rooms.json"] = {R"({"files":[)" + Strings::Join(",", entries) + "]}"};
        _server.requestedPaths.clear();
        for (const bool isMeasuring : {true, false}) {
            const auto download =
                Finish(isMeasuring ? ContentDownload::Measure("Rooms") : ContentDownload::Start("Rooms"));
            EXPECT_EQ(download->Status(), OperationStatus::Failed) << complaint;
            EXPECT_THAT(download->ErrorMessage(), testing::HasSubstr(complaint));
            EXPECT_EQ(download->Size(), 0) << complaint;
        }
        EXPECT_THAT(_server.requestedPaths, testing::Each(testing::Eq("/Rooms.json"))) << complaint;
    }
    EXPECT_EQ(Cache(), (std::map<std::string, std::string>{}));
}

TEST_F(ContentDownloadTest, TheNextDownloadReplacesWhateverStandsInItsWay) {
    const fs::path outside = _folder.Path() / "outside";
    const fs::path label = _folder.Path() / "content/Rooms";
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"a file of the last download",
         [&] {
             Publish({{"Levels", "a file"}});
             ASSERT_EQ(Finish(ContentDownload::Start("Rooms"))->Status(), OperationStatus::Succeeded);
         }},
        {"a file in the label's folder",
         [&] {
             FileSystem::CreateDirectory(label);
             FileSystem::WriteAll(label / "Levels", "a file");
         }},
        {"a link out of the label's folder",
         [&] {
             FileSystem::CreateDirectory(label);
             fs::create_directory_symlink(outside, label / "Levels");
         }},
        {"a label's folder that is a link", [&] { fs::create_directory_symlink(outside, label); }},
        {"a label's folder that is a file", [&] { FileSystem::WriteAll(label, "a file"); }},
    };
    for (const auto& [obstacle, place] : obstacles) {
        fs::remove_all(_folder.Path() / "content");
        FileSystem::CreateDirectory(outside);
        FileSystem::WriteAll(outside / "x", "outside");
        Launch(_server.Url());
        FileSystem::CreateDirectory(label.parent_path());
        place();

        Publish({{"Levels/x", "11"}});
        EXPECT_EQ(Finish(ContentDownload::Start("Rooms"))->Status(), OperationStatus::Succeeded) << obstacle;
        EXPECT_EQ(ReadContent("Levels/x"), "11") << obstacle;
        EXPECT_EQ(FileSystem::List(outside), std::vector<std::string>{outside / "x"}) << obstacle;
        EXPECT_EQ(FileSystem::ReadAll(outside / "x"), "outside") << obstacle;

        Launch(_server.Url());
        EXPECT_EQ(MeasureAndFetch()->Size(), 0) << obstacle;
        EXPECT_EQ(ReadContent("Levels/x"), "11") << obstacle;
    }
}

TEST_F(ContentDownloadTest, AServerThatFailsLeavesTheLastCompleteDownloadInUse) {
    Publish({{"Levels/One.json", "11"}, {"Levels/Two.json", "12"}});
    Launch(_server.Url());
    ASSERT_EQ(Finish(ContentDownload::Start("Rooms"))->Status(), OperationStatus::Succeeded);
    // A file stamped within the tick in which it was written is read again, and stamped anew, at the next start.
    const auto before = Cache(Stamps::Left);

    const std::pair<const char*, std::function<std::string()>> faults[] = {
        {"no manifest",
         [&] {
             _server.answers.erase("/Rooms.json");
             return _server.Url();
         }},
        {"a manifest that is not JSON",
         [&] {
             _server.answers["/Rooms.json"] = {"<html>"};
             return _server.Url();
         }},
        {"no server", [] { return DeadUrl(); }},
    };
    for (const auto& [fault, serve] : faults) {
        const std::string url = serve();
        for (const bool isMeasuring : {true, false}) {
            Launch(url);
            _server.requestedPaths.clear();
            const auto download = isMeasuring ? MeasureAndFetch() : Finish(ContentDownload::Start("Rooms"));
            EXPECT_EQ(download->Status(), OperationStatus::Failed) << fault;
            EXPECT_EQ(ReadContent("Levels/One.json"), "11") << fault;
            EXPECT_EQ(Cache(Stamps::Left), before) << fault;
            EXPECT_LE(_server.requestedPaths.size(), 1) << fault;
        }
    }

    // A damaged file makes the download partial, and no part of it is used.
    const std::optional<fs::path> damaged = ContentFiles::Find("Levels/Two.json");
    ASSERT_TRUE(damaged);
    FileSystem::WriteAll(*damaged, "1");
    Launch(DeadUrl());
    EXPECT_EQ(Finish(ContentDownload::Start("Rooms"))->Status(), OperationStatus::Failed);
    EXPECT_FALSE(ContentFiles::Find("Levels/One.json"));
    EXPECT_FALSE(ContentFiles::Find("Levels/Two.json"));
}

TEST_F(ContentDownloadTest, ARunThatEndsMidwayLeavesNoPartOfItsDownloadInUse) {
    Publish({{"a.txt", "old"}});
    Launch(_server.Url());
    ASSERT_EQ(Finish(ContentDownload::Start("Rooms"))->Status(), OperationStatus::Succeeded);

    Publish({{"a.txt", "new"}, {"extra.txt", "extra"}, {"slow.txt", "slow"}});
    _server.answers["/Rooms/slow.txt"].isSilent = true;
    const auto cut = ContentDownload::Start("Rooms");
    for (int frame = 0; frame < 100; ++frame) {
        _application->RunFrame(0.01);
    }
    ASSERT_THAT(_server.requestedPaths, testing::Contains("/Rooms/slow.txt"));
    // As a crash would: no code of the download runs after this.
    Launch(DeadUrl());
    EXPECT_EQ(MeasureAndFetch()->Status(), OperationStatus::Failed);
    EXPECT_EQ(ReadContent("a.txt"), "old");
    EXPECT_EQ(ReadContent("extra.txt"), "(no such file)");

    Publish({{"a.txt", "newer"}});
    Launch(_server.Url());
    EXPECT_EQ(Finish(ContentDownload::Start("Rooms"))->Status(), OperationStatus::Succeeded);
    EXPECT_EQ(ReadContent("a.txt"), "newer");
    EXPECT_EQ(ReadContent("extra.txt"), "(no such file)");
}

TEST_F(ContentDownloadTest, FilesThatFailTheGamesCheckAreNotPutIntoUse) {
    Publish({{"Levels/One.json", "11"}, {"Levels/Two.json", "12"}});
    Launch(_server.Url());
    std::map<std::string, std::string> checked;
    const auto read = [&](const std::string& folder, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            checked[name] = FileSystem::ReadAll(folder + "/" + name);
        }
    };
    const auto readAll = [&](const std::string& folder, const std::vector<std::string>& names) {
        read(folder, names);
        return ContentDownload::CheckStep([](std::int64_t&) { return true; });
    };
    ASSERT_EQ(Finish(ContentDownload::Start("Rooms", readAll))->Status(), OperationStatus::Succeeded);
    const auto before = Cache(Stamps::Left);

    const std::pair<std::function<void()>, const char*> checks[] = {
        {[] { throw ContentError("Levels/Two.json: it is not JSON"); }, "Levels/Two.json: it is not JSON"},
        {[] { throw std::bad_alloc(); }, "bad_alloc"},
    };
    for (const auto& [fail, complaint] : checks) {
        Publish({{"Levels/One.json", "11"}, {"Levels/Two.json", "{"}});
        checked.clear();
        const auto download =
            Finish(ContentDownload::Start("Rooms", [&, fail = fail](const auto& folder, const auto& names) {
                read(folder, names);
                return ContentDownload::CheckStep([fail](std::int64_t&) {
                    fail();
                    return true;
                });
            }));
        // The check saw the label as it would be put into use: the kept file and the new one, each whole.
        EXPECT_EQ(checked, (std::map<std::string, std::string>{{"Levels/One.json", "11"}, {"Levels/Two.json", "{"}}));
        EXPECT_EQ(download->Status(), OperationStatus::Failed) << complaint;
        EXPECT_THAT(download->ErrorMessage(), testing::HasSubstr(complaint));
        EXPECT_EQ(ReadContent("Levels/Two.json"), "12") << complaint;
        EXPECT_EQ(Cache(Stamps::Left), before) << complaint;
    }
}

TEST_F(ContentDownloadTest, CheckingALargeCacheSpreadsOverFrames) {
    using Clock = std::chrono::steady_clock;
    constexpr std::int64_t Size = 64 << 20;
    std::string piece(1 << 20, '\0');
    for (std::size_t i = 0; i < piece.size(); ++i) {
        piece[i] = static_cast<char>(i * 7 % 251);
    }
    Digest::Sha256Builder digest;
    for (std::int64_t sent = 0; sent < Size; sent += std::ssize(piece)) {
        digest.Add(piece);
    }
    _server.answers["/Rooms.json"] = {
        fmt::format(R"({{"files":[{{"name":"large.bin","size":{},"sha256":"{}"}}]}})", Size, digest.Text())};
    _server.answers["/Rooms/large.bin"] = {.body = piece, .repeatedTo = Size};
    Launch(_server.Url());
    ASSERT_EQ(Finish(ContentDownload::Start("Rooms"))->Status(), OperationStatus::Succeeded);
    // Touched, the file is no longer known to be as it was checked, and is read again.
    const fs::path large = ContentFiles::Find("large.bin").value();
    fs::last_write_time(large, fs::last_write_time(large));

    Launch(_server.Url());
    std::vector<Clock::duration> frames;
    auto begun = Clock::now();
    const auto measure = ContentDownload::Measure("Rooms");
    frames.push_back(Clock::now() - begun);
    while (!measure->IsDone() && frames.size() < 10'000) {
        begun = Clock::now();
        _application->RunFrame(0.01);
        frames.push_back(Clock::now() - begun);
    }
    ASSERT_EQ(measure->Status(), OperationStatus::Succeeded);
    EXPECT_EQ(measure->Size(), 0);
    const Clock::duration longest = std::ranges::max(frames);
    const Clock::duration total = std::accumulate(frames.begin(), frames.end(), Clock::duration());
    EXPECT_LT(longest, total / 4) << frames.size() << " frames";
    EXPECT_LT(longest, std::chrono::milliseconds(250));

    // The download that follows the size query in the same run takes what the query found, rather than read it all
    // again: it needs only the frames of the manifest.
    const auto download = ContentDownload::Start("Rooms");
    std::size_t downloadFrames = 0;
    for (; !download->IsDone() && downloadFrames < 10'000; ++downloadFrames) {
        _application->RunFrame(0.01);
    }
    EXPECT_EQ(download->Status(), OperationStatus::Succeeded) << download->ErrorMessage();
    EXPECT_LT(downloadFrames * 2, frames.size()) << "the size query took " << frames.size() << " frames";
}

TEST_F(ContentDownloadTest, ASizeQueryBegunEarlyInAFrameReadsNoMoreOfTheCacheInItThanInAnyLaterFrame) {
    // A large file in a record without its stamp: its digest is read again, a piece a frame, as a start reads one that
    // was written within the tick of its stamp.
    std::string large(16 << 20, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) {
        large[i] = static_cast<char>(i * 7 % 251);
    }
    const Files files = {{"large.bin", large}};
    FileSystem::CreateDirectory((_folder.Path() / "content/Rooms/1").string());
    FileSystem::WriteAll((_folder.Path() / "content/Rooms/1/large.bin").string(), large);
    FileSystem::WriteAll((_folder.Path() / "content/Rooms/manifest.json").string(),
                         R"({"generation":1,)" + Manifest(files).substr(1));
    _server.answers["/Rooms.json"] = {Manifest(files)};
    Launch(_server.Url());

    // The start screen begins it as its scene starts, before the frame's downloads take their step.
    std::shared_ptr<ContentDownload> measure;
    Application::On(FramePhase::Input) += [&measure] {
        if (!measure) {
            measure = ContentDownload::Measure("Rooms");
        }
    };
    std::vector<std::int64_t> frames;
    while ((!measure || !measure->IsDone()) && frames.size() < 10'000) {
        const std::int64_t before = BytesReadSoFar();
        _application->RunFrame(0.01);
        frames.push_back(BytesReadSoFar() - before);
    }
    ASSERT_EQ(measure->Status(), OperationStatus::Succeeded) << measure->ErrorMessage();
    EXPECT_EQ(measure->Size(), 0);
    ASSERT_GT(frames.size(), 2U);
    const std::int64_t later = *std::ranges::max_element(frames.begin() + 1, frames.end());
    EXPECT_LE(frames.front(), later + (256 << 10))
        << "the first frame read " << frames.front() << " bytes, no later one more than " << later;
}

TEST_F(ContentDownloadTest, ALabelOfThousandsOfFilesGivesTheStartsAfterItsStampingNoLongFrame) {
    const Files files = PlantLargeLabel(8'000);
    _server.answers["/Rooms.json"] = {Manifest(files)};

    // The first start reads every file, and stamps them; the next ones read only the record and the manifest, and
    // spread that over frames.
    const std::string urls[] = {_server.Url(), _server.Url(), DeadUrl()};
    std::size_t firstFrames = 0;
    for (std::size_t start = 0; start < std::size(urls); ++start) {
        const std::string& url = urls[start];
        SCOPED_TRACE(url);
        Launch(url);
        const TimedStart timed = StartTimed();
        EXPECT_TRUE(timed.download->IsInUse()) << timed.download->ErrorMessage();
        EXPECT_EQ(ReadContent("Extra/7999.bin"), "extra file 7999");
        firstFrames = start == 0 ? timed.frames.size() : firstFrames;
        EXPECT_TRUE(start == 0 || timed.frames.size() * 2 < firstFrames) << timed.Shown() << ", " << firstFrames;
        EXPECT_TRUE(start == 0 || timed.Longest() * 6 < timed.Total()) << timed.Shown();
    }
}

TEST_F(ContentDownloadTest, ANewManifestOverALabelOfThousandsOfFilesKeepsTheRestOverFrames) {
    Files files = PlantLargeLabel(1'500);
    files[700].second = "changed";
    Publish(files);
    Launch(_server.Url());
    _server.requestedPaths.clear();
    const TimedStart timed = StartTimed();
    ASSERT_TRUE(timed.download->IsInUse()) << timed.download->ErrorMessage();
    EXPECT_THAT(_server.requestedPaths, testing::ElementsAre("/Rooms.json", "/Rooms/Extra/0700.bin"));
    EXPECT_EQ(ReadContent("Extra/0700.bin"), "changed");
    EXPECT_EQ(ReadContent("Extra/1499.bin"), "extra file 1499");
    EXPECT_LT(timed.Longest() * 4, timed.Total()) << timed.Shown();

    // Once the game has run on it, the download before it goes, a few hundred files a frame.
    ContentCache& cache = *timed.download->Cache();
    ASSERT_TRUE(cache.IsOnTrial());
    int frames = 1;
    for (std::int64_t budget = 256 << 10; !cache.Confirm(budget); budget = 256 << 10) {
        ++frames;
    }
    EXPECT_GT(frames, 3);
    EXPECT_FALSE(cache.IsOnTrial());
    EXPECT_FALSE(fs::exists(_folder.Path() / "content/Rooms/1"));
    EXPECT_EQ(ReadContent("Extra/1499.bin"), "extra file 1499");
}

TEST_F(ContentDownloadTest, ARefusedCheckOverALabelOfThousandsOfFilesDropsWhatItStagedOverFrames) {
    Files files = PlantLargeLabel(1'500);
    Publish(files);
    Launch(_server.Url());
    ASSERT_TRUE(StartTimed().download->IsInUse());
    const auto before = Cache(Stamps::Left);

    files[700].second = "changed";
    Publish(files);
    Launch(_server.Url());
    bool isRefused = false;
    const auto download = ContentDownload::Start("Rooms", [&](const std::string&, const std::vector<std::string>&) {
        return ContentDownload::CheckStep([&](std::int64_t&) -> bool {
            isRefused = true;
            throw ContentError("it does not read");
        });
    });
    // The frames after the check refused the label, in which some of what it staged is still there.
    int framesStaged = 0;
    for (int frame = 0; frame < 10'000 && !download->IsDone(); ++frame) {
        _application->RunFrame(0.01);
        framesStaged += isRefused && fs::exists(_folder.Path() / "content/Rooms/2") ? 1 : 0;
    }
    EXPECT_THAT(download->ErrorMessage(), testing::HasSubstr("it does not read"));
    EXPECT_TRUE(download->IsInUse());
    EXPECT_GT(framesStaged, 3);
    EXPECT_EQ(ReadContent("Extra/0700.bin"), "extra file 700");
    EXPECT_EQ(Cache(Stamps::Left), before);
}

TEST_F(ContentDownloadTest, ALabelOfThousandsOfFilesTakenBackGoesAFewHundredFilesAFrame) {
    // Taken back for the download before it, or for the content that ships with the game.
    for (const bool hasOneBefore : {true, false}) {
        SCOPED_TRACE(hasOneBefore);
        fs::remove_all(_folder.Path() / "content");
        Files files = PlantLargeLabel(1'500);
        if (hasOneBefore) {
            ConfirmThenChangeOne(files);
        } else {
            PutOnTrial();
        }
        Launch(hasOneBefore ? _server.Url() : DeadUrl());
        const TimedStart timed = StartTimed();
        ContentCache& cache = *timed.download->Cache();
        ASSERT_TRUE(cache.IsOnTrial());
        const std::string folder = std::to_string(cache.Generation());

        cache.TakeBack("it broke");
        EXPECT_EQ(ReadContent("Extra/0700.bin"), hasOneBefore ? "extra file 700" : "(no such file)");
        int frames = 1;
        for (std::int64_t budget = 256 << 10; !cache.DropTheRest(budget) || !cache.SaveStamps(budget);
             budget = 256 << 10) {
            ++frames;
        }
        EXPECT_GT(frames, 3);
        std::set<std::string> left;
        for (const auto& entry : fs::directory_iterator(_folder.Path() / "content/Rooms")) {
            left.insert(entry.path().filename().string());
        }
        const std::set<std::string> kept =
            hasOneBefore ? std::set<std::string>{"1", "manifest.json"} : std::set<std::string>{"manifest.json"};
        EXPECT_EQ(left, kept);
        // The next start has what was put back, and keeps the refused manifest out.
        Launch(hasOneBefore ? _server.Url() : DeadUrl());
        StartTimed();
        EXPECT_EQ(ReadContent("Extra/0700.bin"), hasOneBefore ? "extra file 700" : "(no such file)");
        EXPECT_EQ(ReadContent("Extra/1499.bin"), hasOneBefore ? "extra file 1499" : "(no such file)");
    }
}

TEST_F(ContentDownloadTest, AFolderSwappedForALinkWhileALabelIsDroppedLosesTheLinkAndNothingOutside) {
    // A folder that the walk is in, the download's folder that holds it, or the label's folder, put aside between two
    // frames of the drop, with a link in its place to a folder elsewhere of the same names; behind the label's folder,
    // the names are those of a download's folder that the drop has not listed yet.
    struct Case {
        std::string swapped;
        std::string planted;
        std::string linked;
    };
    const Case cases[] = {{"1/Extra", "", "Extra"}, {"1", "", ""}, {"", "2", ""}};
    for (const auto& [swapped, planted, linked] : cases) {
        SCOPED_TRACE(swapped);
        fs::remove_all(_folder.Path() / "content");
        const TemporaryFolder outside;
        for (const auto& [name, bytes] : PlantLargeLabel(300)) {
            fs::create_directories((outside.Path() / planted / name).parent_path());
            std::ofstream(outside.Path() / planted / name) << "outside";
        }
        const std::size_t outsideNames = NamesUnder(outside.Path());
        PutOnTrial();
        Launch(DeadUrl());
        const TimedStart timed = StartTimed();
        ContentCache& cache = *timed.download->Cache();
        cache.TakeBack("it broke");
        std::int64_t budget = 256 << 10;
        ASSERT_FALSE(cache.DropTheRest(budget));

        const fs::path label = _folder.Path() / "content/Rooms";
        const fs::path folder = swapped.empty() ? label : label / swapped;
        fs::rename(folder, folder.string() + ".aside");
        fs::create_directory_symlink(outside.Path() / linked, folder);
        for (int frame = 0; frame < 10'000 && !cache.DropTheRest(budget); ++frame) {
            budget = 256 << 10;
        }
        EXPECT_EQ(NamesUnder(outside.Path()), outsideNames);
        EXPECT_EQ(NamesUnder(swapped.empty() ? fs::path(folder.string() + ".aside") : label), 1)
            << "more than the record is left";
    }
}

TEST_F(ContentDownloadTest, NoCallOfADropRemovesMoreThanAFramesWorthWhateverIsTakenBackOnTheWay) {
    struct Case {
        const char* name;
        bool isConfirmedFirst;
        /// The most names that a frame may remove, at a budget of 256 KB.
        std::size_t most;
    };
    const Case cases[] = {
        // Taken back once the confirmation that drops the download before it is under way: the refused download goes
        // as well as the rest of that one.
        {"a take-back during a confirmation's drop", true, 256},
        // Every file goes with its last name, which frees its bytes.
        {"a take-back to the content that ships with the game", false, 32},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(_folder.Path() / "content");
        Files files = PlantLargeLabel(1'500);
        if (test.isConfirmedFirst) {
            ConfirmThenChangeOne(files);
        } else {
            PutOnTrial();
        }
        Launch(test.isConfirmedFirst ? _server.Url() : DeadUrl());
        const TimedStart timed = StartTimed();
        ContentCache& cache = *timed.download->Cache();
        ASSERT_TRUE(cache.IsOnTrial());
        std::int64_t budget = 64 << 10;
        if (test.isConfirmedFirst) {
            ASSERT_FALSE(cache.Confirm(budget));
        }
        cache.TakeBack("it broke later");
        const fs::path label = _folder.Path() / "content/Rooms";
        std::vector<std::size_t> removed;
        for (std::size_t before = NamesUnder(label); removed.size() < 10'000;) {
            budget = 256 << 10;
            const bool isDone = cache.DropTheRest(budget) && cache.SaveStamps(budget);
            const std::size_t after = NamesUnder(label);
            removed.push_back(before - after);
            before = after;
            if (isDone) {
                break;
            }
        }
        EXPECT_LE(std::ranges::max(removed), test.most) << removed.size() << " calls";
        EXPECT_EQ(NamesUnder(label), 1);
    }
}

TEST_F(ContentDownloadTest, ALargeFileOfALabelTakenBackIsFreedAPieceAFrame) {
    // Freeing all its blocks at once would take a frame that grows with its size.
    constexpr std::size_t Size = 64 << 20;
    const Files files = {{"Large.bin", std::string(Size, 'l')}};
    const fs::path large = _folder.Path() / "content/Rooms/1/Large.bin";
    fs::create_directories(large.parent_path());
    std::ofstream(large, std::ios::binary) << files[0].second;
    FileSystem::WriteAll((_folder.Path() / "content/Rooms/manifest.json").string(),
                         R"({"generation":1,"manifest":"new","trial":1,)" + Manifest(files).substr(1));
    Launch(DeadUrl());
    const TimedStart timed = StartTimed();
    ContentCache& cache = *timed.download->Cache();
    ASSERT_TRUE(cache.IsOnTrial());
    ASSERT_EQ(ReadContent("Large.bin").size(), Size);

    cache.TakeBack("it broke");
    std::vector<std::uintmax_t> left;
    for (int call = 0; call < 10'000; ++call) {
        std::int64_t budget = 256 << 10;
        const bool isDone = cache.DropTheRest(budget) && cache.SaveStamps(budget);
        std::error_code gone;
        left.push_back(fs::file_size(large, gone));
        if (isDone) {
            break;
        }
    }
    EXPECT_GE(std::ranges::count_if(left, [](std::uintmax_t size) { return size > 0 && size < Size; }), 3)
        << left.size() << " calls";
    EXPECT_FALSE(fs::exists(large.parent_path()));
}

TEST_F(ContentDownloadTest, ALabelOfThousandsOfFilesIsTakenBackFromTheRecordBeforeItAsReadWhileItWentIntoUse) {
    // In the start that put it in place, and in a later one. The frame that takes it back reads nothing of the record
    // of the download to go back to, which is gone by then here.
    for (const bool isLater : {false, true}) {
        SCOPED_TRACE(isLater);
        fs::remove_all(_folder.Path() / "content");
        Files files = PlantLargeLabel(1'500);
        Publish(files);
        Launch(_server.Url());
        ASSERT_TRUE(StartTimed().download->IsInUse());
        files[700].second = "changed";
        Publish(files);
        if (isLater) {
            Launch(_server.Url());
            ASSERT_TRUE(StartTimed().download->IsInUse());
        }
        Launch(isLater ? DeadUrl() : _server.Url());
        const TimedStart timed = StartTimed();
        ContentCache& cache = *timed.download->Cache();
        ASSERT_TRUE(cache.IsOnTrial());
        ASSERT_EQ(ReadContent("Extra/0700.bin"), "changed");

        fs::remove(_folder.Path() / "content/Rooms/good.json");
        cache.TakeBack("it broke");
        EXPECT_EQ(ReadContent("Extra/0700.bin"), "extra file 700");
        for (std::int64_t budget = 256 << 10; !cache.DropTheRest(budget) || !cache.SaveStamps(budget);
             budget = 256 << 10) {
        }
        Launch(DeadUrl());
        const TimedStart next = StartTimed();
        EXPECT_FALSE(next.download->Cache()->IsOnTrial());
        EXPECT_TRUE(next.download->Cache()->RefusalOf(ContentCache::ManifestIdentity(Manifest(files))));
        EXPECT_EQ(ReadContent("Extra/0700.bin"), "extra file 700");
        EXPECT_EQ(ReadContent("Extra/1499.bin"), "extra file 1499");
    }
}

TEST_F(ContentDownloadTest, ARunOnALabelOfThousandsOfFilesOnTrialIsCountedFromARecordMadeReadyOverFrames) {
    using Clock = std::chrono::steady_clock;
    PlantLargeLabel(4'000);
    const std::string record = (_folder.Path() / "content/Rooms/manifest.json").string();
    FileSystem::WriteAll(record, Strings::Replace(FileSystem::ReadAll(record), R"({"generation":1,)",
                                                  R"({"generation":1,"manifest":"new","trial":1,)"));
    // The first start stamps the files; the next one only reads the record, and then counts the run.
    for (int start = 0; start < 2; ++start) {
        Launch(DeadUrl());
        StartTimed();
    }
    Launch(DeadUrl());
    const TimedStart timed = StartTimed();
    ContentCache& cache = *timed.download->Cache();
    ASSERT_TRUE(cache.IsOnTrial());
    auto begun = Clock::now();
    EXPECT_EQ(cache.CountTrialRun(), 2);
    const Clock::duration counting = Clock::now() - begun;
    EXPECT_THAT(FileSystem::ReadAll(record), testing::HasSubstr(R"("trial":2,)"));
    // Confirming with nothing made ready writes the record of the same files whole in one frame.
    begun = Clock::now();
    cache.Confirm();
    const Clock::duration confirming = Clock::now() - begun;
    EXPECT_LT(counting * 2, confirming);
}

}
}

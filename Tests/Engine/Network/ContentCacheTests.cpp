#include "Engine/Content/ContentFiles.h"
#include "Engine/Files/Digest.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Network/ContentDownload.h"
#include "Engine/Strings/Strings.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LoopbackServer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <functional>
#include <regex>
#include <thread>

namespace Kestrane::Tests {
namespace {

namespace fs = std::filesystem;

/// The label's cache as the game finds it on later starts, with and without a server, and whatever the disk holds
/// in its way.
class ContentCacheTest : public testing::Test {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    void Launch(bool isOnline = true) {
        ApplicationSettings settings;
        settings.dataFolder = Data();
        settings.contentUrl = isOnline ? _server.Url() : _deadUrl;
        _application.emplace(settings);
        _server.ServeEachFrame();
    }

    void Publish(const Files& files) {
        std::vector<std::string> entries;
        for (const auto& [name, bytes] : files) {
            _server.answers["/Rooms/" + name] = {bytes};
            entries.push_back(
                fmt::format(R"({{"name":"{}","size":{},"sha256":"{}"}})", name, bytes.size(), Digest::Sha256(bytes)));
        }
        _server.answers["/Rooms.json"] = {R"({"files":[)" + Strings::Join(",", entries) + "]}"};
    }

    /// Runs the download to its end and answers how many frames that took.
    int Finish(const std::shared_ptr<ContentDownload>& download) {
        int frames = 0;
        for (; frames < 10'000 && !download->IsDone(); ++frames) {
            _application->RunFrame(0.01);
        }
        return frames;
    }

    OperationStatus Download() {
        const auto download = ContentDownload::Start("Rooms");
        Finish(download);
        return download->Status();
    }

    /// What the game reads as the content file, or nothing.
    static std::string ReadContent(std::string_view name) {
        return ContentFiles::Find(name) ? ContentFiles::Read(name) : "(no such file)";
    }

    /// Every name under a folder, each with its bytes, "folder" or the target of its link.
    static std::map<std::string, std::string> Tree(const fs::path& folder) {
        std::map<std::string, std::string> entries;
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
            const std::string name = entry.path().lexically_relative(folder).generic_string();
            entries[name] = entry.is_symlink()        ? "link to " + fs::read_symlink(entry.path()).string()
                            : entry.is_regular_file() ? FileSystem::ReadAll(entry.path())
                                                      : "folder";
        }
        return entries;
    }

    fs::path Data() const { return _folder.Path() / "Data"; }
    fs::path Label() const { return Data() / "content/Rooms"; }
    fs::path Outside() const { return _folder.Path() / "Outside"; }

    TemporaryFolder _folder;
    LoopbackServer _server;
    std::string _deadUrl = LoopbackServer().Url();
    std::optional<Application> _application;
};

TEST_F(ContentCacheTest, ADownloadOnTrialKeepsTheOneThatPassedBesideItToGoBackTo) {
    Launch();
    const auto take = [this](const std::string& note) {
        Publish({{"Note.txt", note}, {"Same.txt", "kept from one download to the next"}});
        const auto download = ContentDownload::Start("Rooms");
        Finish(download);
        EXPECT_EQ(download->Status(), OperationStatus::Succeeded) << download->ErrorMessage();
        return download;
    };
    take("the one that worked")->Cache()->Confirm();
    // A second on trial replaced by a third: the one to go back to stays the one that passed.
    take("on trial");
    const auto third = take("on trial too");
    EXPECT_EQ(ReadContent("Note.txt"), "on trial too");
    third->Cache()->TakeBack("it broke");
    EXPECT_EQ(ReadContent("Note.txt"), "the one that worked");
    EXPECT_EQ(ReadContent("Same.txt"), "kept from one download to the next");
    // The refused files go over the frames that follow.
    for (std::int64_t budget = 0; !third->Cache()->DropTheRest(budget) || !third->Cache()->SaveStamps(budget);
         budget = 256 << 10) {
    }
    // Nothing but the record and the download in use is left, and a later start uses it, its files read by stamp.
    std::map<std::string, std::string> tree = Tree(Label());
    const std::string record = tree.extract("manifest.json").mapped();
    EXPECT_THAT(record, testing::HasSubstr("it broke"));
    EXPECT_THAT(tree, testing::ElementsAre(testing::Key("1"), testing::Key("1/Note.txt"), testing::Key("1/Same.txt")));
    _application.reset();
    Launch(false);
    const auto offline = ContentDownload::Start("Rooms");
    Finish(offline);
    EXPECT_TRUE(offline->IsInUse());
    EXPECT_FALSE(offline->Cache()->IsOnTrial());
    EXPECT_EQ(ReadContent("Note.txt"), "the one that worked");
}

TEST_F(ContentCacheTest, ARecordMadeReadyIsMadeAgainOnceWhatItListsHasChanged) {
    // The record that says that the download passed is made ready, and then a check is dropped: only noted, or
    // written as well. The record that the confirmation writes has lost the check either way.
    for (const bool isWritten : {false, true}) {
        SCOPED_TRACE(isWritten);
        fs::remove_all(Data());
        FileSystem::CreateDirectory(Data());
        Publish({{"a.txt", "1"}, {"b.txt", "2"}});
        Launch();
        const auto download = ContentDownload::Start("Rooms");
        Finish(download);
        ContentCache& cache = *download->Cache();
        ASSERT_TRUE(cache.IsOnTrial());
        std::int64_t budget = std::numeric_limits<std::int64_t>::max();
        cache.PrepareConfirm(budget);
        cache.NoteChecked(*std::ranges::find(cache.Files(), "a.txt", &RemoteFile::name), std::nullopt, 0);
        if (isWritten) {
            cache.SaveStamps();
        }
        cache.Confirm();
        const std::string record = FileSystem::ReadAll(Label() / "manifest.json");
        EXPECT_THAT(record, testing::Not(testing::HasSubstr(R"("trial")"))) << record;
        EXPECT_FALSE(std::regex_search(record, std::regex(R"("name":"a\.txt"[^}]*"stamp")"))) << record;
        EXPECT_TRUE(std::regex_search(record, std::regex(R"("name":"b\.txt"[^}]*"stamp")"))) << record;
    }
}

TEST_F(ContentCacheTest, ListedNamesThatLookLikeDraftsAreKeptWhole) {
    FileSystem::CreateDirectory(Data());
    Publish({{"Levels/00-Kitchen.asset.json.tmp", "first"}, {"Levels/00-Kitchen.asset.json", "second"}});
    Launch();
    ASSERT_EQ(Download(), OperationStatus::Succeeded);
    for (const bool isOnline : {true, false}) {
        EXPECT_EQ(ReadContent("Levels/00-Kitchen.asset.json.tmp"), "first") << isOnline;
        EXPECT_EQ(ReadContent("Levels/00-Kitchen.asset.json"), "second") << isOnline;
        Launch(false);
        EXPECT_EQ(Download(), OperationStatus::Failed);
    }
}

TEST_F(ContentCacheTest, AFolderInTheRecordsPlaceGivesWayToTheNextDownload) {
    for (const char* place : {"manifest.json", "manifest.json.tmp"}) {
        fs::remove_all(Data());
        FileSystem::CreateDirectory(Label() / place / "inside");
        Publish({{"Levels/x", "11"}});
        Launch();
        EXPECT_EQ(Download(), OperationStatus::Succeeded) << place;
        EXPECT_EQ(ReadContent("Levels/x"), "11") << place;
        Launch(false);
        EXPECT_EQ(Download(), OperationStatus::Failed) << place;
        EXPECT_EQ(ReadContent("Levels/x"), "11") << place;
        EXPECT_EQ(fs::symlink_status(Label() / "manifest.json").type(), fs::file_type::regular) << place;
    }
}

TEST_F(ContentCacheTest, AKilledRunsStagedDownloadIsGoneAfterTheNextStart) {
    FileSystem::CreateDirectory(Data());
    Publish({{"a.txt", "old"}});
    Launch();
    ASSERT_EQ(Download(), OperationStatus::Succeeded);

    Publish({{"a.txt", "new"}, {"large.bin", "large"}});
    _server.answers["/Rooms/large.bin"].isSilent = true;
    const auto cut = ContentDownload::Start("Rooms");
    for (int frame = 0; frame < 100; ++frame) {
        _application->RunFrame(0.01);
    }
    ASSERT_TRUE(fs::exists(Label() / "2/a.txt"));
    // As a crash would: no code of the download runs after this.
    for (const bool isOnline : {true, false}) {
        Launch(isOnline);
        Finish(ContentDownload::Measure("Rooms"));
        EXPECT_EQ(Tree(Label()),
                  (std::map<std::string, std::string>{
                      {"1", "folder"}, {"1/a.txt", "old"}, {"manifest.json", Tree(Label())["manifest.json"]}}))
            << isOnline;
    }
    EXPECT_EQ(Download(), OperationStatus::Failed);
    EXPECT_EQ(ReadContent("a.txt"), "old");
}

TEST_F(ContentCacheTest, NothingIsReadWrittenOrRemovedThroughALinkOnTheWay) {
    struct Case {
        const char* name;
        Files published;
        std::function<void()> plant;
        /// A name that the game must not read from the planted files.
        const char* planted;
    };
    const Case cases[] = {
        {"a generation folder that is a link, of a download of no files",
         {},
         [&] {
             fs::remove_all(Label() / "1");
             fs::create_directory_symlink(Outside(), Label() / "1");
         },
         "Levels/y"},
        {"a content folder that is a link",
         {{"Levels/x", "11"}},
         [&] {
             fs::rename(Data() / "content", Outside() / "content");
             fs::create_directory_symlink(Outside() / "content", Data() / "content");
         },
         "Levels/x"},
        {"a file in the generation folder that no download lists",
         {{"Levels/x", "11"}},
         [&] { FileSystem::WriteAll(Label() / "1/Levels/y", "by hand"); },
         "Levels/y"},
        {"a link in a folder of the generation folder",
         {{"Levels/x", "11"}},
         [&] { fs::create_symlink(Outside() / "Levels/y", Label() / "1/Levels/y"); },
         "Levels/y"},
    };
    for (const Case& test : cases) {
        fs::remove_all(_folder.Path() / "Data");
        fs::remove_all(Outside());
        FileSystem::CreateDirectory(Data());
        FileSystem::CreateDirectory(Outside() / "Levels");
        FileSystem::WriteAll(Outside() / "Levels/y", "outside");
        Publish(test.published);
        Launch();
        ASSERT_EQ(Download(), OperationStatus::Succeeded) << test.name;
        test.plant();
        const auto outside = Tree(Outside());

        Launch(false);
        Finish(ContentDownload::Start("Rooms"));
        EXPECT_EQ(ReadContent(test.planted), "(no such file)") << test.name << ", offline";
        EXPECT_EQ(ContentFiles::List("y"), std::vector<std::string>{}) << test.name << ", offline";

        // Online the same label comes again, and then a new one.
        for (const auto& files : {test.published, Files{{"Levels/x", "12"}}}) {
            Publish(files);
            Launch();
            EXPECT_EQ(Download(), OperationStatus::Succeeded) << test.name;
            EXPECT_EQ(ReadContent("Levels/x"), files.empty() ? "(no such file)" : files[0].second) << test.name;
            EXPECT_EQ(ReadContent("Levels/y"), "(no such file)") << test.name << ", online";
            EXPECT_EQ(ContentFiles::List("y"), std::vector<std::string>{}) << test.name << ", online";
            EXPECT_EQ(Tree(Outside()), outside) << test.name;
        }
        EXPECT_EQ(fs::symlink_status(Data() / "content").type(), fs::file_type::directory) << test.name;
    }
}

TEST_F(ContentCacheTest, ALinkPutOnTheWayOnceTheRecordIsReadServesNothing) {
    // Whether the download is in use before the link is put there, and how it is put there.
    const std::tuple<const char*, bool, std::function<void()>> cases[] = {
        {"the label's folder, before the download is put in use", false,
         [&] {
             fs::rename(Label(), Outside() / "Rooms");
             fs::create_directory_symlink(Outside() / "Rooms", Label());
         }},
        {"a folder of the download, once it is in use", true,
         [&] {
             fs::rename(Label() / "1/Levels", Outside() / "Levels");
             fs::create_directory_symlink(Outside() / "Levels", Label() / "1/Levels");
         }},
    };
    for (const auto& [name, isInUse, plant] : cases) {
        fs::remove_all(_folder.Path() / "Data");
        fs::remove_all(Outside());
        FileSystem::CreateDirectory(Data());
        FileSystem::CreateDirectory(Outside());
        Publish({{"Levels/x", "11"}});
        Launch();
        ASSERT_EQ(Download(), OperationStatus::Succeeded) << name;
        Launch(false);
        ContentCache cache("Rooms");
        ASSERT_TRUE(cache.IsRecorded()) << name;
        if (isInUse) {
            cache.Mount();
            ASSERT_EQ(ReadContent("Levels/x"), "11") << name;
        }
        plant();
        cache.Mount();
        EXPECT_EQ(ReadContent("Levels/x"), "(no such file)") << name;
        EXPECT_EQ(ContentFiles::List("x"), std::vector<std::string>{}) << name;
    }
}

TEST_F(ContentCacheTest, AFileReachedThroughALinkIsNotTheCachesOwn) {
    FileSystem::CreateDirectory(Data());
    Publish({{"Levels/x", "11"}});
    Launch();
    ASSERT_EQ(Download(), OperationStatus::Succeeded);
    // The same bytes elsewhere, with the link in the place of the folder that held them.
    fs::rename(Label() / "1/Levels", Outside());
    fs::create_directory_symlink(Outside(), Label() / "1/Levels");

    Launch();
    const ContentCache cache("Rooms");
    ASSERT_EQ(cache.Files().size(), 1);
    EXPECT_EQ(cache.PathOf(cache.Files()[0]), std::nullopt);
    _server.requestedPaths.clear();
    EXPECT_EQ(Download(), OperationStatus::Succeeded);
    EXPECT_THAT(_server.requestedPaths, testing::Contains("/Rooms/Levels/x"));
    EXPECT_EQ(Tree(Outside()), (std::map<std::string, std::string>{{"x", "11"}}));
}

TEST_F(ContentCacheTest, AFileIsReadAgainOnlyOnceItHasChanged) {
    constexpr std::int64_t Size = 64 << 20;
    const std::string piece(1 << 20, 'k');
    Digest::Sha256Builder digest;
    for (std::int64_t sent = 0; sent < Size; sent += std::ssize(piece)) {
        digest.Add(piece);
    }
    FileSystem::CreateDirectory(Data());
    Publish({{"small.txt", "small"}});
    _server.answers["/Rooms.json"] = {fmt::format(
        R"({{"files":[{{"name":"large.bin","size":{},"sha256":"{}"}},{{"name":"small.txt","size":5,"sha256":"{}"}}]}})",
        Size, digest.Text(), Digest::Sha256("small"))};
    _server.answers["/Rooms/large.bin"] = {.body = piece, .repeatedTo = Size};
    Launch();
    ASSERT_EQ(Download(), OperationStatus::Succeeded);
    // Reading the large file takes a frame for each few megabytes.
    constexpr int ReadingFrames = 8;

    // A start as the game makes it: the size query, then the download that puts the label into use, or the last one
    // if the server cannot be reached.
    const auto start = [&](bool isOnline) {
        Launch(isOnline);
        const auto measure = ContentDownload::Measure("Rooms");
        int frames = Finish(measure);
        const auto download = measure->Fetch({});
        frames += Finish(download);
        return std::tuple(frames, download->Status(), measure->Size());
    };
    // A file stamped within the tick of the clock in which it was written is read once more, at the next start.
    EXPECT_THAT(start(true), testing::FieldsAre(testing::_, OperationStatus::Succeeded, 0));
    EXPECT_THAT(start(true), testing::FieldsAre(testing::Lt(ReadingFrames), OperationStatus::Succeeded, 0));
    EXPECT_THAT(start(false), testing::FieldsAre(testing::Lt(ReadingFrames), OperationStatus::Failed, 0));
    EXPECT_EQ(ReadContent("small.txt"), "small");

    // A record written before files were stamped is still read; its files are read once, and then stamped.
    FileSystem::WriteAll(Label() / "manifest.json",
                         fmt::format(R"({{"generation":1,"files":[{{"name":"large.bin","size":{},"sha256":"{}"}},)"
                                     R"({{"name":"small.txt","size":5,"sha256":"{}"}}]}})",
                                     Size, digest.Text(), Digest::Sha256("small")));
    EXPECT_THAT(start(true), testing::FieldsAre(testing::Ge(ReadingFrames), OperationStatus::Succeeded, 0));
    EXPECT_THAT(start(true), testing::FieldsAre(testing::Lt(ReadingFrames), OperationStatus::Succeeded, 0));

    // A stamp taken no later than the file's last change cannot vouch for it: the file may have changed again in that
    // same tick without its stamp showing it.
    const fs::path large = Label() / "1/large.bin";
    const std::string stamped = FileSystem::ReadAll(Label() / "manifest.json");
    FileSystem::WriteAll(
        Label() / "manifest.json",
        std::regex_replace(stamped, std::regex(R"("changed":(\d+),"taken":\d+)"), R"("changed":$1,"taken":$1)"));
    ASSERT_NE(FileSystem::ReadAll(Label() / "manifest.json"), stamped);
    EXPECT_THAT(start(true), testing::FieldsAre(testing::Ge(ReadingFrames), OperationStatus::Succeeded, 0));
    EXPECT_THAT(start(true), testing::FieldsAre(testing::Lt(ReadingFrames), OperationStatus::Succeeded, 0));

    // A byte changed in place, with the file's size and time put back as they were, is still found.
    const fs::file_time_type written = fs::last_write_time(large);
    const int descriptor = open(large.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(pwrite(descriptor, "x", 1, Size / 2), 1);
    close(descriptor);
    fs::last_write_time(large, written);
    EXPECT_THAT(start(false), testing::FieldsAre(testing::Ge(ReadingFrames), OperationStatus::Failed, 0));
    EXPECT_EQ(ReadContent("small.txt"), "(no such file)");
    EXPECT_THAT(start(true), testing::FieldsAre(testing::_, OperationStatus::Succeeded, Size));

    // A file kept from one download into the next, which gives it a name more and then one fewer, is not read again
    // at the starts after.
    _server.answers["/Rooms.json"] = {fmt::format(
        R"({{"files":[{{"name":"large.bin","size":{},"sha256":"{}"}},{{"name":"small.txt","size":5,"sha256":"{}"}}]}})",
        Size, digest.Text(), Digest::Sha256("other"))};
    _server.answers["/Rooms/small.txt"] = {"other"};
    EXPECT_THAT(start(true), testing::FieldsAre(testing::_, OperationStatus::Succeeded, 5));
    EXPECT_THAT(start(true), testing::FieldsAre(testing::Lt(ReadingFrames), OperationStatus::Succeeded, 0));
    EXPECT_THAT(start(false), testing::FieldsAre(testing::Lt(ReadingFrames), OperationStatus::Failed, 0));
    EXPECT_EQ(ReadContent("small.txt"), "other");

    // A file dated ahead of the clock, as a clock set back leaves it, is read once and then trusted: the starts after
    // neither read it nor write the record again.
    fs::last_write_time(ContentFiles::Find("large.bin").value(),
                        fs::file_time_type::clock::now() + std::chrono::hours(24 * 365));
    // As at a later start: not within the tick of that change.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_THAT(start(false), testing::FieldsAre(testing::Ge(ReadingFrames), OperationStatus::Failed, 0));
    const std::string record = FileSystem::ReadAll(Label() / "manifest.json");
    for (int again = 0; again < 2; ++again) {
        EXPECT_THAT(start(false), testing::FieldsAre(testing::Lt(ReadingFrames), OperationStatus::Failed, 0)) << again;
    }
    EXPECT_EQ(FileSystem::ReadAll(Label() / "manifest.json"), record);
    EXPECT_EQ(ReadContent("small.txt"), "other");
}

TEST(ManifestReaderTest, ReadsAManifestInPiecesAsWhole) {
    const std::pair<std::string, std::vector<RemoteFile>> manifests[] = {
        {R"({"files":[]})", {}},
        {R"( { "version" : {"a":[1,{"b":"]}"}]}, "files" : [ {"name":"a \"}] b","size":1,"sha256":"AB"} ,)"
         R"( {"name":"x","size":2,"sha256":"cd","extra":[1,{"y":null}]} ] , "after": [true] } )",
         {{"a \"}] b", 1, "ab"}, {"x", 2, "cd"}}},
        {"/* a \"{ */ {\"files\":[ // ]\n {\"name\":\"a\",\"size\":1,\"sha256\":\"ab\"}]}\n// end", {{"a", 1, "ab"}}},
    };
    for (const auto& [text, files] : manifests) {
        EXPECT_EQ(RemoteFile::ReadManifest(text), files) << text;
        // A byte a call: every value still comes whole.
        ManifestReader reader(text);
        std::vector<RemoteFile> read;
        int calls = 0;
        for (std::int64_t budget = 1; !reader.Read(
                 budget, [](const std::string&, JsonReader& value) { value.SkipValue(); },
                 [&](JsonReader& file) { read.push_back(RemoteFile::Read(file)); });
             budget = 1) {
            ++calls;
        }
        EXPECT_EQ(read, files) << text;
        EXPECT_GT(calls, std::ssize(files)) << text;
    }
    for (const char* text : {R"({"files":[]} x)", R"({"files":[{"name":"a"})", R"({"files":[,]})", R"({"other":1})",
                             R"([])", R"({"files":[1]})", R"({"files":[] "x":1})", R"({"a" 1,"files":[]})",
                             R"({"files":[{"name":"a}]})", R"({"files":[{"name":"a",]}]})", "", "{"}) {
        EXPECT_THROW(RemoteFile::ReadManifest(text), FormatError) << text;
    }
    EXPECT_THAT([] { RemoteFile::ReadManifest(R"({"files":[{"name":"Levels/a","size":-3,"sha256":"ab"}]})"); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("'Levels/a'")));
}

}
}

/*
 * Checks how files are replaced, appended to and read back when a run is cut short, the disk is
 * full or something else stands at the path. A stream writes to a draft, which is the path with
 * .tmp added, or straight to a new name, and Close is what makes the result count; a stream
 * dropped without it leaves the old state. ForEachThingInTheWay puts the same obstacles before the
 * draft and before the analytics log. Preferences and digests are tested at the end.
 */
#include "Engine/Device/AnalyticsService.h"
#include "Engine/Files/Digest.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Preferences.h"
#include "Tests/Support/EngineTest.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace Kestrane::Tests {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFileIsReplacedWholeOrNotAtAll) {
    const std::string path = DataFolder() / "save.json";
    FileSystem::WriteAll(path + ".tmp", "what a killed run left behind");
    FileSystem::WriteAll(path, "old");
    {
        // Never closed, so its half must not reach save.json, and while it is open a second writer
        // to the same path is refused.
        const auto dropped = FileSystem::OpenWrite(path);
        dropped->Write("half");
        EXPECT_THROW(FileSystem::OpenWrite(path), IoError);
    }
    EXPECT_EQ(FileSystem::ReadAll(path), "old");

    // A full disk is imitated by a file size limit of 4 bytes, which the 14 bytes written below
    // exceed. Passing the limit raises SIGXFSZ, which would end the process, so the signal is
    // ignored and the write fails with an error instead. The hard limit stays as it was, since an
    // unprivileged process could not raise it again.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fullDisk{4, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const auto stream = FileSystem::OpenWrite(path);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(stream->Write("more than fits"), IoError);
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    // Closing after a failed write must not put the cut draft in place, and no draft may remain in
    // the folder afterwards.
    stream->Close();

    EXPECT_EQ(FileSystem::ReadAll(path), "old");
    EXPECT_THAT(FileSystem::List(DataFolder()), testing::ElementsAre(path));
}

TEST_F(FilesTest, TheDraftThatAKilledRunLeftBehindIsWrittenOver) {
    const std::string path = DataFolder() / "save.json";
    FileSystem::WriteAll(path + ".tmp", "what a killed run left behind");
    for (const auto flush : {FileSystem::Flush::BeforeReplacing, FileSystem::Flush::Later}) {
        const auto stream = FileSystem::OpenWrite(path, flush);
        stream->Write("new");
        stream->Close();
        EXPECT_EQ(FileSystem::ReadAll(path), "new");
        // Leaves the second pass a draft longer than the 3 bytes it writes, so that an old tail
        // would show if the draft were not emptied first.
        FileSystem::WriteAll(path + ".tmp", "a longer draft than the file");
    }
}

/// Places each thing that may stand where the game writes a file of its own, beside a file outside the data folder,
/// and has `check` write there. No write may wait on what it finds, nor reach the file outside.
void ForEachThingInTheWay(const std::filesystem::path& outside, const std::string& at,
                          const std::function<void(const std::string& thing)>& check) {
    namespace fs = std::filesystem;
    // The reading end of a pipe, or -1 while none is open.
    int reader = -1;
    const std::pair<const char*, std::function<void()>> things[] = {
        {"a link to a file", [&] { fs::create_symlink(outside / "file", at); }},
        {"a link to nothing", [&] { fs::create_symlink(outside / "missing", at); }},
        {"a link to a folder", [&] { fs::create_directory_symlink(outside, at); }},
        {"a second name of a file", [&] { fs::create_hard_link(outside / "file", at); }},
        {"a folder", [&] { FileSystem::CreateDirectory(at + "/inside"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(at.c_str(), 0666), 0); }},
        {"a pipe that is read",
         [&] {
             // Without a reader, opening a pipe to write can block; with one it succeeds and the
             // bytes vanish into the pipe, so both cases are tried.
             ASSERT_EQ(mkfifo(at.c_str(), 0666), 0);
             // O_NONBLOCK lets this open return at once although nobody writes yet.
             reader = open(at.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
             ASSERT_GE(reader, 0);
         }},
    };
    for (const auto& [thing, place] : things) {
        fs::remove_all(outside);
        FileSystem::CreateDirectory(outside);
        FileSystem::WriteAll(outside / "file", "kept");
        // Removes a link itself and not what it points to, so the folder outside stays.
        fs::remove_all(at);
        place();

        // The reader stays open until the write is over, or the pipe would count as unread.
        check(thing);
        if (reader >= 0) {
            close(std::exchange(reader, -1));
        }
        // A write that followed the link to nothing would have created a second file here.
        EXPECT_EQ(FileSystem::List(outside), std::vector<std::string>{outside / "file"}) << thing;
        EXPECT_EQ(FileSystem::ReadAll(outside / "file"), "kept") << thing;
        fs::remove_all(at);
    }
}

TEST_F(FilesTest, ADraftInTheWayIsRemovedAndNeverFollowed) {
    namespace fs = std::filesystem;
    const std::string path = DataFolder() / "save.json";
    for (const auto flush : {FileSystem::Flush::BeforeReplacing, FileSystem::Flush::Later}) {
        // The thing stands where the draft goes; from the second pass on, save.json itself exists
        // as well and is replaced.
        ForEachThingInTheWay(DataFolder().parent_path() / "outside", path + ".tmp", [&](const std::string& thing) {
            const auto stream = FileSystem::OpenWrite(path, flush);
            stream->Write("whole");
            stream->Close();
            // symlink_status looks at the entry itself, so a link moved into place would not pass
            // for the file it points to. A link count of 1 rules out a file shared with the folder
            // outside.
            EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular) << thing;
            EXPECT_EQ(fs::hard_link_count(path), 1) << thing;
            EXPECT_EQ(FileSystem::ReadAll(path), "whole") << thing;
            EXPECT_THAT(FileSystem::List(DataFolder()), testing::ElementsAre(path)) << thing;
        });
    }
}

TEST_F(FilesTest, AnalyticsGoToAPlainFileOfTheirOwnWhateverStoodInItsPlace) {
    namespace fs = std::filesystem;
    const std::string path = DataFolder() / "analytics.jsonl";
    ForEachThingInTheWay(DataFolder().parent_path() / "outside", path, [&](const std::string& thing) {
        // Nothing is restarted between the passes although the log is removed each time, so each
        // event has to make the file anew. The exact text below also shows that nothing was
        // appended to older content.
        Services::Get<IAnalyticsService>().CustomEvent("launch", {});
        EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular) << thing;
        EXPECT_EQ(fs::hard_link_count(path), 1) << thing;
        EXPECT_EQ(FileSystem::ReadAll(path), R"({"event":"launch","parameters":{}})"
                                             "\n")
            << thing;
    });
}

TEST_F(FilesTest, ANewFileIsWrittenUnderItsOwnNameOnly) {
    namespace fs = std::filesystem;
    const std::string path = DataFolder() / "a.bin";
    FileSystem::WriteAll(path + ".tmp", "a file of its own");
    {
        // With nothing at the path the stream writes under that name directly, and when dropped
        // unclosed it must take its half file away again.
        const auto dropped = FileSystem::OpenInPlaceOrDraft(path);
        dropped->Write("half");
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    const auto stream = FileSystem::OpenInPlaceOrDraft(path);
    stream->Write("whole");
    stream->Close();
    EXPECT_EQ(FileSystem::ReadAll(path), "whole");
    EXPECT_EQ(FileSystem::ReadAll(path + ".tmp"), "a file of its own");

    // What stands there already is replaced once the stream is closed, and a link is not followed.
    const std::string target = DataFolder() / "target.bin";
    const std::string link = DataFolder() / "link.bin";
    FileSystem::WriteAll(target, "kept");
    fs::create_symlink(target, link);
    for (const std::string& taken : {path, link}) {
        // For the link this reads the target's text, "kept", which must still be readable through
        // it until a stream is closed.
        const std::string before = FileSystem::ReadAll(taken);
        {
            const auto dropped = FileSystem::OpenInPlaceOrDraft(taken);
            dropped->Write("half");
        }
        EXPECT_EQ(FileSystem::ReadAll(taken), before) << taken;
        const auto replacing = FileSystem::OpenInPlaceOrDraft(taken);
        replacing->Write("new");
        replacing->Close();
        EXPECT_EQ(fs::symlink_status(taken).type(), fs::file_type::regular) << taken;
        EXPECT_EQ(FileSystem::ReadAll(taken), "new") << taken;
    }
    EXPECT_EQ(FileSystem::ReadAll(target), "kept");
}

TEST_F(FilesTest, PreferencesAreWrittenThroughAndADamagedFileIsKept) {
    const std::string path = DataFolder() / "preferences.json";
    Services::Get<Preferences>().SetInt("Stars", 3);
    Services::Get<Preferences>().SetString("Name", "Ann");
    // Read before any restart, so each Set must have reached the file by itself.
    EXPECT_EQ(FileSystem::ReadAll(path), R"({"Stars":3,"Name":"Ann"})");
    Restart();
    EXPECT_EQ(Services::Get<Preferences>().GetInt("Stars"), 3);
    // Name holds a string, so asking for a number gives the default passed.
    EXPECT_EQ(Services::Get<Preferences>().GetInt("Name", -1), -1);

    // A list as the value of Name makes the whole file unreadable, Stars included, and the file is
    // set aside under another name. The second time .unreadable is already taken, so the name ends
    // in -2.
    for (const char* suffix : {".unreadable", ".unreadable-2"}) {
        FileSystem::WriteAll(path, R"({"Stars":3,"Name":[]})");
        Restart();
        EXPECT_FALSE(Services::Get<Preferences>().HasKey("Stars"));
        EXPECT_TRUE(FileSystem::FileExists(path + suffix));
    }
}

TEST(DigestTest, MatchesThePublishedValues) {
    EXPECT_EQ(Digest::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(DigestTest, BytesGivenAPieceAtATimeGiveTheDigestOfTheWhole) {
    Digest::Sha256Builder digest;
    EXPECT_EQ(digest.Text(), Digest::Sha256(""));
    digest.Add("a");
    EXPECT_EQ(digest.Text(), Digest::Sha256("a")) << "reading the digest must not end it";
    // An empty piece must leave the digest as it was.
    digest.Add("");
    digest.Add("bc");
    EXPECT_EQ(digest.Text(), Digest::Sha256("abc"));
}

}
}

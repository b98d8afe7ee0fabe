#include "Engine/Files/Digest.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Preferences.h"
#include "Tests/Support/EngineTest.h"

#include <sys/resource.h>

#include <csignal>

namespace Kestrane::Tests {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFileIsReplacedWholeOrNotAtAll) {
    const std::string path = DataFolder() / "save.json";
    FileSystem::WriteAll(path + ".tmp", "what a killed run left behind");
    FileSystem::WriteAll(path, "old");
    {
        const auto dropped = FileSystem::OpenWrite(path);
        dropped->Write("half");
        EXPECT_THROW(FileSystem::OpenWrite(path), IoError);
    }
    EXPECT_EQ(FileSystem::ReadAll(path), "old");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fullDisk{4, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const auto stream = FileSystem::OpenWrite(path);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(stream->Write("more than fits"), IoError);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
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
        FileSystem::WriteAll(path + ".tmp", "a longer draft than the file");
    }
}

TEST_F(FilesTest, PreferencesAreWrittenThroughAndADamagedFileIsKept) {
    const std::string path = DataFolder() / "preferences.json";
    Services::Get<Preferences>().SetInt("Stars", 3);
    Services::Get<Preferences>().SetString("Name", "Ann");
    EXPECT_EQ(FileSystem::ReadAll(path), R"({"Stars":3,"Name":"Ann"})");
    Restart();
    EXPECT_EQ(Services::Get<Preferences>().GetInt("Stars"), 3);
    EXPECT_EQ(Services::Get<Preferences>().GetInt("Name", -1), -1);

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
    digest.Add("");
    digest.Add("bc");
    EXPECT_EQ(digest.Text(), Digest::Sha256("abc"));
}

}
}

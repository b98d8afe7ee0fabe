/*
 * Checks the folder abstraction over a directory and over a zip archive, then the file helpers
 * that copy and delete by pattern. Both folder kinds resolve names under the path pushed last, so
 * the pushes and pops decide which file a name means. The disk tests work in temporary folders.
 */
#include "Core/FileFolders/FileFolder.h"
#include "Core/FileFolders/FileUtils.h"
#include "Core/FileFolders/ZipFileFolder.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

// Covers one whole write, closed before returning, so the next open of that name meets a finished
// file or entry.
void WriteThrough(IFileFolder& folder, const std::string& name, const std::string& bytes) {
    const std::unique_ptr<Stream> stream = folder.OpenWrite(name);
    stream->Write(bytes);
    stream->Close();
}

TEST(FileFolderTest, NamesResolveUnderTheLastPushedPathAlone) {
    const TemporaryFolder first;
    const TemporaryFolder second;
    FileFolder folder;
    folder.PushPath(first.Path());
    WriteThrough(folder, "s.json", "a long text");
    // The shorter text must replace the longer one; without truncation the read below would give
    // "shortg text".
    WriteThrough(folder, "s.json", "short");
    folder.PushPath(second.Path());
    EXPECT_FALSE(folder.Exists("s.json"));
    // Deleting a missing file is silent when its directory exists and throws when the directory is
    // missing too.
    folder.Delete("s.json");
    EXPECT_THROW(folder.Delete("nowhere/s.json"), IoError);
    EXPECT_THROW(folder.OpenRead("s.json"), IoError);
    folder.PopPath();
    // The delete above went to the second path, so the file under the first one is still there.
    EXPECT_EQ(folder.OpenRead("s.json")->ReadToEnd(), "short");
    folder.PopPath();
    EXPECT_THROW(folder.PopPath(), InvalidOperationError);
}

TEST(FileFolderTest, AnArchiveCanBeCreatedUpdatedAndRead) {
    std::string bytes;
    // Even an archive with no entries must produce bytes that the Update mode can open.
    ZipFileFolder(ZipArchiveMode::Create).Dispose(bytes);
    ZipFileFolder updated(ZipArchiveMode::Update, bytes);
    WriteThrough(updated, "gone", "1");
    WriteThrough(updated, "empty", "");
    updated.Delete("gone");
    updated.PushPath("dir");
    WriteThrough(updated, "a.json", std::string(10'000, 'x'));
    updated.Dispose(bytes);
    // 10,000 equal bytes shrink to under 1000, so entries are compressed and not merely stored.
    EXPECT_LT(bytes.size(), 1000);

    ZipFileFolder read(ZipArchiveMode::Read, bytes);
    // No path is pushed on this folder, so the full entry name shows that "dir" became part of it.
    EXPECT_EQ(read.OpenRead("dir/a.json")->ReadToEnd(), std::string(10'000, 'x'));
    EXPECT_TRUE(read.Exists("empty"));
    EXPECT_FALSE(read.Exists("gone"));
    EXPECT_THROW(read.OpenWrite("new"), NotSupportedError);
    // A zip keeps its directory at the end, so cutting the bytes at 50 loses it.
    EXPECT_THROW(ZipFileFolder(ZipArchiveMode::Read, bytes.substr(0, 50)), IoError);
}

TEST(FileUtilsTest, CopiesAndDeletesWhatThePatternsSelect) {
    const TemporaryFolder source;
    const TemporaryFolder target;
    for (const char* name : {"b.json", "tmp/a.json", "sub/c.json", "sub/d.txt"}) {
        FileUtils::CreateContainingDirectory(source.Path() / name);
        FileUtils::WriteText(source.Path() / name, name);
    }
    const auto namesIn = [](const TemporaryFolder& folder) {
        // The pattern "." matches any name, so directories are listed along with files.
        std::vector<std::string> names = FileUtils::EnumerateFileSystemInfos(folder.Path(), {"."});
        for (std::string& name : names) {
            name = FileUtils::GetRelativePath(name, folder.Path());
        }
        return names;
    };

    // Patterns see paths relative to the source, even when it ends in a slash; otherwise "^tmp/"
    // would not match and tmp/a.json would be copied.
    FileUtils::CopyFiles(source.Path().string() + "/", target.Path(), {R"(\.json$)"}, {"^tmp/"});
    EXPECT_THAT(namesIn(target), ElementsAre("b.json", "sub", "sub/c.json"));
    // The files matched are in the target already, and copying doesn't overwrite.
    EXPECT_THROW(FileUtils::CopyFiles(source.Path(), target.Path(), {"b"}), IoError);
    // The txt exclusion spares sub/d.txt, and sub stays because it still holds that file, while
    // tmp goes entirely.
    FileUtils::DeleteFiles(source.Path(), {"^tmp", "^sub"}, {"txt"});
    EXPECT_THAT(namesIn(source), ElementsAre("b.json", "sub", "sub/d.txt"));

    // The link leads back to the source. Clearing the target must remove the link and not follow
    // it, or b.json would be lost.
    std::filesystem::create_directory_symlink(source.Path(), target.Path() / "link");
    FileUtils::RecreateDirectory(target.Path());
    EXPECT_THAT(namesIn(target), testing::IsEmpty());
    EXPECT_EQ(FileUtils::ReadText(source.Path() / "b.json"), "b.json");
    EXPECT_THAT(FileUtils::EnumerateParentDirectories("/a/b.txt"), ElementsAre("/a", "/", ""));
}

}
}

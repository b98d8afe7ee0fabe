#pragma once

#include "Engine/Files/Stream.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

/// The device's files. Every failure is an `IoError` that names the path and the reason.
namespace Kestrane::Engine::FileSystem {

/// `name` under `folder`; an absolute `name` stays as it is.
std::string Combine(const std::string& folder, const std::string& name);
/// The path without its last name.
std::string DirectoryOf(const std::string& path);
/// The system's folder for temporary files.
std::string TemporaryDirectory();

/// What the file system tells of a file without reading it. A file whose stamp is as it was has not been written to
/// since, unless it was written within the same tick of the file system's clock.
struct FileStamp {
    std::int64_t inode = 0;
    std::int64_t size = 0;
    /// In nanoseconds since 1970: when its bytes were last written, which anyone may set, and when anything about it
    /// last changed, which no one can.
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    bool operator==(const FileStamp&) const = default;
};

/// The clock that the file system stamps files with, in nanoseconds since 1970, read just before a stamp is taken.
std::int64_t Now();
/// Whether a file may have changed since `stamp` was taken at `taken` without its stamp showing it: its last change
/// fell within the same tick of that clock, and a change later in that tick would leave it as it is. A change time
/// that the clock had not reached is finer than its ticks, or of a clock since set back, and any later change moves
/// it.
bool MayChangeUnseen(const FileStamp& stamp, std::int64_t taken);
/// A plain file's stamp, and nothing for a link or anything else.
std::optional<FileStamp> StampOf(const std::string& path);
/// The stamp of a file opened by its descriptor.
FileStamp StampOf(int descriptor);

// These three answer false rather than fail.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
bool IsLink(const std::string& path);
/// What stands at `path` itself: a link there is not followed.
std::filesystem::file_type KindOf(const std::string& path);
/// Whether `folder` is `base` or a folder below it, and every folder on the way down to it, `folder` itself too, is a
/// folder of its own there, not a link to one elsewhere.
bool IsOwnFolder(const std::string& base, const std::string& folder);

/// Whether a file's bytes must be on the disk before its name points at them. Waiting for the disk keeps a save whole
/// through a power cut; a large file that is checked before every use (a download, by its digest) can be left to the
/// system to write out, since that wait would freeze a frame for as long as the disk takes.
enum class Flush { BeforeReplacing, Later };

std::unique_ptr<Stream> OpenRead(const std::string& path);
/// Writes beside the file and replaces it, whole, when the stream is closed. Only one writer can have a path open. The
/// draft beside it is a plain file with one name, its own: whatever else stands there is removed, never followed or
/// waited on, and the draft made anew.
std::unique_ptr<Stream> OpenWrite(const std::string& path, Flush flush = Flush::BeforeReplacing);
/// For a file that is checked before every use, whose bytes are left to the system to write out. When nothing stands at
/// `path` yet, writes straight under that name, never through a link, so that no draft can take the name of another
/// file beside it; a stream that fails or is dropped unclosed removes the file again. Whatever stands there already is
/// replaced as `OpenWrite` does.
std::unique_ptr<Stream> OpenInPlaceOrDraft(const std::string& path);

std::string ReadAll(const std::string& path);
/// Replaces the file whole or not at all.
void WriteAll(const std::string& path, std::string_view bytes);
/// Adds to a plain file with one name, its own, as a draft is written: whatever else stands there is removed and a new
/// file begun.
void Append(const std::string& path, std::string_view bytes);

void Copy(const std::string& from, const std::string& to, bool overwrite);
void Move(const std::string& from, const std::string& to);
/// Renames a damaged file to a free name beside it, "NAME.unreadable" or "NAME.unreadable-2" and so on, and returns
/// that.
std::string SetAside(const std::string& path);
/// A missing file is no error; a missing folder is.
void DeleteFile(const std::string& path);

/// With any missing parents.
void CreateDirectory(const std::string& path);
/// Makes `path` a folder of its own, with any missing parents: whatever else stands there, a link to a folder elsewhere
/// too, is removed first, never followed.
void CreateOwnDirectory(const std::string& path);
/// With everything in it, in one go, as `TreeRemoval` removes it. Links are removed, not followed.
void DeleteDirectory(const std::string& path, const std::string& base = {});

/// A tree of folders and files removed an entry at a time, over as many calls as its owner likes. Each entry goes by
/// its name in the folder that holds it, which the walk opened itself, without following a link, and keeps open. So a
/// folder swapped for a link while the walk is under way, even the one that it is in, costs the link its name, and
/// nothing that the link leads to is touched. Deepest first; a folder goes once it is empty.
class TreeRemoval {
public:
    /// Of whatever stands at `path`: a folder with everything in it, a file or a link. With a `base`, every folder on
    /// the way down from it to `path` is opened as a folder of its own there, as `IsOwnFolder` asks, and one that is
    /// not fails the removal before anything goes. Nothing at `path` is no error. Throws `IoError`.
    explicit TreeRemoval(const std::string& path, const std::string& base = {});
    TreeRemoval(TreeRemoval&&) noexcept;
    TreeRemoval& operator=(TreeRemoval&&) noexcept;
    ~TreeRemoval();

    struct Entry {
        /// Below `path`, with "/" between the names: empty for `path` itself.
        std::string name;
        bool isFolder = false;
        /// Whether it is a file that has no other name, whose bytes go with it.
        bool isLastName = false;
        std::int64_t size = 0;
    };
    /// The entry that goes next, which stays the next one until it is removed; nothing once the tree is gone. Throws
    /// `IoError`.
    const Entry* Next();
    /// Removes the entry that `Next` answers. Throws `IoError`.
    void RemoveNext();
    /// Cuts up to `bytes` off the end of the entry that `Next` answers, a file with no other name, and leaves it the
    /// next one, with its size now: freeing the blocks of a large file takes long, and this spreads it. A file that
    /// cannot be cut so is left to be removed whole, as of no size.
    void CutNext(std::int64_t bytes);

private:
    struct Walk;
    std::unique_ptr<Walk> _walk;
};
/// The paths of a directory's files and directories, sorted.
std::vector<std::string> List(const std::string& directory);
/// The bytes that can still be written to the disk that holds `path`.
std::int64_t FreeSpace(const std::string& path);

}

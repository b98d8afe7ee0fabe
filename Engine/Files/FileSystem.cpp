#include "Engine/Files/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <limits>

namespace Kestrane::Engine::FileSystem {
namespace {

void CheckIo(const std::error_code& error, std::string_view action, const std::string& path) {
    if (error) {
        throw IoError(fmt::format("Can't {} '{}': {}.", action, path, error.message()));
    }
}

void CheckSystemCall(bool succeeded, std::string_view action, const std::string& path) {
    CheckIo({succeeded ? 0 : errno, std::generic_category()}, action, path);
}

/// Opens a file that the game writes, for writing, as a plain file with this one name of its own: the name is opened
/// without following a link or waiting for a pipe's reader, and the open file, not the name, is what is looked at. Any
/// other thing standing there (a link, a second name of another file, a pipe, a device, a socket, a folder) is removed
/// and a new file begun in its place, so that no write reaches anything outside the file's folder and none can hang the
/// game. `flags` are added to the opening, as O_APPEND.
int OpenOwnFile(const std::string& path, int flags) {
    const int opening = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | flags;
    const int descriptor = open(path.c_str(), opening | O_NONBLOCK, 0666);
    if (descriptor >= 0) {
        struct stat status {};
        if (fstat(descriptor, &status) != 0) {
            const int failure = errno;
            close(descriptor);
            errno = failure;
            return -1;
        }
        if (S_ISREG(status.st_mode) && status.st_nlink == 1) {
            // The flag was for the opening only: the file's writes are the ordinary kind.
            fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
            return descriptor;
        }
        close(descriptor);
    } else {
        // What could not be opened is left alone only when it is a file of our own, as one that may not be written to
        // or a name in a missing folder: removing it would hide the reason.
        const int failure = errno;
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || (S_ISREG(status.st_mode) && status.st_nlink == 1)) {
            errno = failure;
            return -1;
        }
    }
    // Removing a name of the file's folder changes nothing outside it: a link's target and the other names of a file
    // keep their bytes.
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) {
        errno = error.value();
        return -1;
    }
    return open(path.c_str(), opening | O_EXCL, 0666);
}

std::int64_t Nanoseconds(const timespec& time) {
    constexpr std::int64_t PerSecond = 1'000'000'000;
    return (static_cast<std::int64_t>(time.tv_sec) * PerSecond) + time.tv_nsec;
}

FileStamp StampOf(const struct stat& status) {
    return {.inode = static_cast<std::int64_t>(status.st_ino),
            .size = static_cast<std::int64_t>(status.st_size),
            .modified = Nanoseconds(status.st_mtim),
            .changed = Nanoseconds(status.st_ctim)};
}

class OpenFile {
public:
    /// A file of the game's own, opened with these flags added (see `OpenOwnFile`).
    struct Own {
        int flags = 0;
    };

    OpenFile(std::string path, int flags)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
        CheckSystemCall(_descriptor >= 0, "open", _path);
    }
    OpenFile(std::string path, Own own) : _path(std::move(path)), _descriptor(OpenOwnFile(_path, own.flags)) {
        CheckSystemCall(_descriptor >= 0, "open", _path);
    }
    /// A file that has just been made, nothing having stood in its place.
    struct Created {
        std::string path;
        int descriptor;
    };
    explicit OpenFile(Created created) : _path(std::move(created.path)), _descriptor(created.descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { Close(); }

    const std::string& Path() const { return _path; }
    int Descriptor() const { return _descriptor; }

    std::string ReadToEnd() const {
        std::string bytes;
        std::array<char, 1U << 16U> buffer;  // NOLINT(cppcoreguidelines-pro-type-member-init)
        while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
            CheckSystemCall(count > 0 || errno == EINTR, "read", _path);
            bytes.append(buffer.data(), std::max<ssize_t>(count, 0));
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            CheckSystemCall(count >= 0 || errno == EINTR, "write", _path);
            bytes.remove_prefix(std::max<ssize_t>(count, 0));
        }
    }

    void Close() {
        if (_descriptor >= 0) {
            close(std::exchange(_descriptor, -1));
        }
    }

private:
    std::string _path;
    int _descriptor;
};

class FileReadStream final : public Stream {
public:
    explicit FileReadStream(const std::string& path) : _file(path, O_RDONLY) {}

private:
    std::string ReadBytes() override { return _file.ReadToEnd(); }
    void Release() noexcept override { _file.Close(); }

    OpenFile _file;
};

class FileReplacementStream final : public Stream {
public:
    // A lock, not the draft's existence, marks a writer: the draft that a killed run left behind is simply reused.
    FileReplacementStream(const std::string& path, Flush flush)
        : _path(path), _draft(path + ".tmp", OpenFile::Own()), _flush(flush) {
        CheckSystemCall(flock(_draft.Descriptor(), LOCK_EX | LOCK_NB) == 0, "lock", _path);
        // Only a draft with something in it is cut: the disk's driver takes a cut to nothing as the sign of a file
        // rewritten in place, and then writes the file out when it is closed, which for a large one takes long.
        struct stat status {};
        CheckSystemCall(fstat(_draft.Descriptor(), &status) == 0, "open", _path);
        if (status.st_size > 0) {
            CheckSystemCall(ftruncate(_draft.Descriptor(), 0) == 0, "write", _path);
        }
    }
    ~FileReplacementStream() override { Release(); }

private:
    void WriteBytes(std::string_view bytes) override { _draft.Write(bytes); }

    void Commit() override {
        // The bytes must be on the disk before the name points at them; this also reports any delayed write error.
        if (_flush == Flush::BeforeReplacing) {
            CheckSystemCall(fdatasync(_draft.Descriptor()) == 0, "write", _path);
        }
        Move(_draft.Path(), _path);
        _draft.Close();
    }

    void Release() noexcept override {
        if (_draft.Descriptor() >= 0) {
            unlink(_draft.Path().c_str());
            _draft.Close();
        }
    }

    std::string _path;
    OpenFile _draft;
    Flush _flush;
};

class NewFileStream final : public Stream {
public:
    explicit NewFileStream(OpenFile::Created created) : _file(std::move(created)) {}
    ~NewFileStream() override { Release(); }

private:
    void WriteBytes(std::string_view bytes) override { _file.Write(bytes); }
    void Commit() override { _file.Close(); }

    void Release() noexcept override {
        if (_file.Descriptor() >= 0) {
            unlink(_file.Path().c_str());
            _file.Close();
        }
    }

    OpenFile _file;
};

}

std::string Combine(const std::string& folder, const std::string& name) {
    return std::filesystem::path(folder) / name;
}

std::string DirectoryOf(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

std::string TemporaryDirectory() {
    std::error_code error;
    std::string path = std::filesystem::temp_directory_path(error);
    CheckIo(error, "find", "the temporary folder");
    return path;
}

std::int64_t Now() {
    // The coarse clock is the one that the kernel stamps a change with, unless it stamps finer.
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return Nanoseconds(now);
}

bool MayChangeUnseen(const FileStamp& stamp, std::int64_t taken) {
    static const std::int64_t tick = [] {
        timespec resolution{};
        clock_getres(CLOCK_REALTIME_COARSE, &resolution);
        return std::max<std::int64_t>(Nanoseconds(resolution), 1);
    }();
    // Only the change time tells: any change moves it to the clock's time, and no one can set it. The modified time
    // can be set anywhere, even ahead of the clock.
    return stamp.changed <= taken && stamp.changed > taken - tick;
}

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return StampOf(status);
}

FileStamp StampOf(int descriptor) {
    struct stat status {};
    CheckSystemCall(fstat(descriptor, &status) == 0, "look at", "an open file");
    return StampOf(status);
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool IsLink(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_symlink(path, ignored);
}

std::filesystem::file_type KindOf(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type();
}

bool IsOwnFolder(const std::string& base, const std::string& folder) {
    std::filesystem::path path = base;
    for (const std::filesystem::path& part : std::filesystem::path(folder).lexically_relative(base)) {
        path /= part;
        if (part == ".." || KindOf(path) != std::filesystem::file_type::directory) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<Stream> OpenRead(const std::string& path) {
    return std::make_unique<FileReadStream>(path);
}

std::unique_ptr<Stream> OpenWrite(const std::string& path, Flush flush) {
    return std::make_unique<FileReplacementStream>(path, flush);
}

std::unique_ptr<Stream> OpenInPlaceOrDraft(const std::string& path) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno == EEXIST) {
        return OpenWrite(path, Flush::Later);
    }
    CheckSystemCall(descriptor >= 0, "open", path);
    return std::make_unique<NewFileStream>(OpenFile::Created{path, descriptor});
}

std::string ReadAll(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadToEnd();
}

void WriteAll(const std::string& path, std::string_view bytes) {
    FileReplacementStream stream(path, Flush::BeforeReplacing);
    stream.Write(bytes);
    stream.Close();
}

void Append(const std::string& path, std::string_view bytes) {
    OpenFile(path, OpenFile::Own{.flags = O_APPEND}).Write(bytes);
}

void Copy(const std::string& from, const std::string& to, bool overwrite) {
    using Options = std::filesystem::copy_options;
    std::error_code error;
    std::filesystem::copy_file(from, to, overwrite ? Options::overwrite_existing : Options::none, error);
    CheckIo(error, fmt::format("copy '{}' to", from), to);
}

void Move(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    CheckIo(error, fmt::format("move '{}' to", from), to);
}

std::string SetAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    for (int number = 2; FileExists(aside) || DirectoryExists(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", path, number);
    }
    Move(path, aside);
    return aside;
}

void DeleteFile(const std::string& path) {
    const std::string folder = DirectoryOf(path);
    const bool mayBeMissing = folder.empty() || DirectoryExists(folder);
    CheckSystemCall(unlink(path.c_str()) == 0 || (errno == ENOENT && mayBeMissing), "delete", path);
}

void CreateDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    CheckIo(error, "create", path);
}

void CreateOwnDirectory(const std::string& path) {
    if (const std::filesystem::file_type kind = KindOf(path);
        kind != std::filesystem::file_type::directory && kind != std::filesystem::file_type::not_found) {
        DeleteDirectory(path);
    }
    CreateDirectory(path);
}

void DeleteDirectory(const std::string& path, const std::string& base) {
    TreeRemoval removal(path, base);
    while (removal.Next() != nullptr) {
        removal.RemoveNext();
    }
}

/// The folders open on the way down to the entry at hand: each is read by its own descriptor, and what it holds goes
/// by its name relative to that descriptor.
struct TreeRemoval::Walk {
    struct Level {
        DIR* folder = nullptr;
        /// Its name in the folder that holds it, and below the tree's top.
        std::string name;
        std::string path;
        /// Whether it is walked a second time, having held more than its first walk found.
        bool isAgain = false;
    };

    std::string top;
    /// The folder that holds the tree's top, and the top's name in it.
    int holder = -1;
    std::string name;
    bool hasBegun = false;
    std::vector<Level> levels;
    std::optional<Entry> next;
    bool isNextAgain = false;

    Walk() = default;
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() {
        for (const Level& level : levels) {
            closedir(level.folder);
        }
        if (holder >= 0) {
            close(holder);
        }
    }

    /// The folder that holds the entry at hand.
    int Holder() const { return levels.empty() ? holder : dirfd(levels.back().folder); }
    static std::string Below(const std::string& path, const std::string& name) {
        return path.empty() ? name : path + "/" + name;
    }
    std::string LastName(const std::string& path) const {
        return path.empty() ? name : path.substr(path.rfind('/') + 1);
    }
    std::string PathOf(const std::string& below) const { return below.empty() ? top : top + "/" + below; }

    /// Goes into the folder `entry` of the one at hand, opened as a folder, never through a link; answers false if
    /// that is not a folder any more, which then goes as what it is.
    bool Enter(const std::string& entry, const std::string& below, bool isAgain) {
        const int opened = openat(Holder(), entry.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (opened < 0 && (errno == ENOTDIR || errno == ELOOP || errno == ENOENT)) {
            return false;
        }
        CheckSystemCall(opened >= 0, "delete", PathOf(below));
        DIR* folder = fdopendir(opened);
        if (folder == nullptr) {
            const int failure = errno;
            close(opened);
            errno = failure;
            CheckSystemCall(false, "delete", PathOf(below));
        }
        levels.push_back({.folder = folder, .name = entry, .path = below, .isAgain = isAgain});
        return true;
    }

    void Find() {
        struct stat status {};
        if (!hasBegun) {
            hasBegun = true;
            if (holder < 0) {
                return;
            }
            if (fstatat(holder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                CheckSystemCall(errno == ENOENT, "delete", top);
                return;
            }
            if (!S_ISDIR(status.st_mode) || !Enter(name, {}, false)) {
                next = Entry{.isLastName = S_ISREG(status.st_mode) && status.st_nlink == 1, .size = status.st_size};
                return;
            }
        }
        while (!levels.empty()) {
            Level& level = levels.back();
            errno = 0;
            const dirent* found = readdir(level.folder);
            if (found == nullptr) {
                CheckSystemCall(errno == 0, "delete", PathOf(level.path));
                // Empty now: it goes from the folder that holds it.
                next = Entry{.name = level.path, .isFolder = true};
                isNextAgain = level.isAgain;
                closedir(level.folder);
                levels.pop_back();
                return;
            }
            const std::string entry = found->d_name;
            if (entry == "." || entry == "..") {
                continue;
            }
            const std::string below = Below(level.path, entry);
            if (fstatat(dirfd(level.folder), entry.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                CheckSystemCall(errno == ENOENT, "delete", PathOf(below));
                continue;
            }
            if (!S_ISDIR(status.st_mode) || !Enter(entry, below, false)) {
                next = Entry{.name = below,
                             .isLastName = S_ISREG(status.st_mode) && status.st_nlink == 1,
                             .size = status.st_size};
                return;
            }
        }
    }

    void Remove() {
        const Entry entry = *std::exchange(next, std::nullopt);
        const std::string last = LastName(entry.name);
        const int in = Holder();
        if (entry.isFolder) {
            if (unlinkat(in, last.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) {
                return;
            }
            // Something came into it while it was walked, or a link or a file took its place since.
            const int failure = errno;
            if ((failure == ENOTEMPTY || failure == EEXIST) && !isNextAgain && Enter(last, entry.name, true)) {
                return;
            }
            if (failure != ENOTDIR) {
                errno = failure;
                CheckSystemCall(false, "delete", PathOf(entry.name));
            }
        }
        if (unlinkat(in, last.c_str(), 0) == 0 || errno == ENOENT) {
            return;
        }
        // A folder took the file's place since it was found: it is walked as any other.
        if ((errno == EISDIR || errno == EPERM) && Enter(last, entry.name, false)) {
            return;
        }
        CheckSystemCall(false, "delete", PathOf(entry.name));
    }
};

TreeRemoval::TreeRemoval(const std::string& path, const std::string& base) : _walk(std::make_unique<Walk>()) {
    std::filesystem::path top = std::filesystem::path(path).lexically_normal();
    if (!top.has_filename()) {
        top = top.parent_path();
    }
    _walk->top = top.string();
    _walk->name = top.filename().string();
    if (_walk->name.empty() || _walk->name == "." || _walk->name == "..") {
        throw IoError(fmt::format("Can't delete '{}': it names no entry of a folder.", path));
    }
    const std::filesystem::path holder = top.has_parent_path() ? top.parent_path() : ".";
    const auto openFolder = [&](int at, const std::string& name, int flags) {
        const int opened = openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags);
        if (at != AT_FDCWD) {
            close(at);
        }
        // Nothing is there to remove.
        if (opened < 0 && (errno == ENOENT || (flags == 0 && errno == ENOTDIR))) {
            return -1;
        }
        CheckSystemCall(opened >= 0 || (flags != 0 && (errno == ENOTDIR || errno == ELOOP)), "delete", path);
        if (opened < 0) {
            throw IoError(fmt::format("Can't delete '{}': a folder on its way is not one of its own.", path));
        }
        return opened;
    };
    if (base.empty()) {
        _walk->holder = openFolder(AT_FDCWD, holder.string(), 0);
        return;
    }
    const std::filesystem::path below = holder.lexically_relative(std::filesystem::path(base).lexically_normal());
    if (below.empty() || *below.begin() == "..") {
        throw IoError(fmt::format("Can't delete '{}': it is not in '{}'.", path, base));
    }
    int at = openFolder(AT_FDCWD, base, 0);
    for (const std::filesystem::path& part : below) {
        if (at >= 0 && part != ".") {
            at = openFolder(at, part.string(), O_NOFOLLOW);
        }
    }
    _walk->holder = at;
}

TreeRemoval::TreeRemoval(TreeRemoval&&) noexcept = default;
TreeRemoval& TreeRemoval::operator=(TreeRemoval&&) noexcept = default;
TreeRemoval::~TreeRemoval() = default;

const TreeRemoval::Entry* TreeRemoval::Next() {
    if (!_walk->next) {
        _walk->Find();
    }
    return _walk->next ? &*_walk->next : nullptr;
}

void TreeRemoval::RemoveNext() {
    if (Next() != nullptr) {
        _walk->Remove();
    }
}

void TreeRemoval::CutNext(std::int64_t bytes) {
    if (Next() == nullptr || _walk->next->isFolder) {
        return;
    }
    Entry& entry = *_walk->next;
    // Opened by its name in the folder that holds it, never through a link; only a plain file with no name elsewhere,
    // whose bytes nothing else can reach, is cut.
    const int file = openat(_walk->Holder(), _walk->LastName(entry.name).c_str(),
                            O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    const bool isCut = file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
                       ftruncate(file, std::max<off_t>(status.st_size - bytes, 0)) == 0;
    entry.size = isCut ? std::max<std::int64_t>(status.st_size - bytes, 0) : 0;
    if (file >= 0) {
        close(file);
    }
}

std::vector<std::string> List(const std::string& directory) {
    std::vector<std::string> paths;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        paths.push_back(entry->path());
    }
    CheckIo(error, "list", directory);
    std::ranges::sort(paths);
    return paths;
}

std::int64_t FreeSpace(const std::string& path) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(path, error);
    CheckIo(error, "measure", path);
    return static_cast<std::int64_t>(
        std::min<std::uintmax_t>(space.available, std::numeric_limits<std::int64_t>::max()));
}

}

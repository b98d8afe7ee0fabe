#include "Engine/Network/ContentCache.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Services.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Files/DataFolder.h"
#include "Engine/Files/Digest.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Json/JsonReader.h"
#include "Engine/Json/JsonWriter.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Strings.h"
#include "Engine/Strings/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

namespace Kestrane::Engine {
namespace {

using TokenKind = JsonToken::Kind;

const std::string& ExpectInManifest(JsonReader& reader, TokenKind kind) {
    if (reader.Peek().kind != kind) {
        throw FormatError("The manifest is not a list of names, sizes and digests.");
    }
    return reader.Next().text;
}

std::int64_t ReadInteger(JsonReader& reader) {
    return Parse<std::int64_t>(ExpectInManifest(reader, TokenKind::Integer));
}

FileSystem::FileStamp ReadStamp(JsonReader& reader) {
    FileSystem::FileStamp stamp;
    ExpectInManifest(reader, TokenKind::BeginObject);
    while (reader.Peek().kind == TokenKind::Name) {
        const std::string& key = reader.Next().text;
        if (key == "inode") {
            stamp.inode = ReadInteger(reader);
        } else if (key == "size") {
            stamp.size = ReadInteger(reader);
        } else if (key == "modified") {
            stamp.modified = ReadInteger(reader);
        } else if (key == "changed") {
            stamp.changed = ReadInteger(reader);
        } else {
            reader.SkipValue();
        }
    }
    reader.Next();
    return stamp;
}

/// A manifest's entry, or the record's, which may also hold the stamp of the file that last matched it.
RemoteFile ReadRemoteFile(JsonReader& reader, std::optional<FileSystem::FileStamp>* stamp = nullptr) {
    RemoteFile file;
    ExpectInManifest(reader, TokenKind::BeginObject);
    while (reader.Peek().kind == TokenKind::Name) {
        const std::string& key = reader.Next().text;
        if (key == "stamp" && stamp) {
            *stamp = ReadStamp(reader);
        } else if (key == "name") {
            file.name = ExpectInManifest(reader, TokenKind::String);
        } else if (key == "size") {
            file.size = std::max<std::int64_t>(0, Parse<std::int64_t>(ExpectInManifest(reader, TokenKind::Integer)));
        } else if (key == "sha256") {
            file.sha256 = Utf8::ToLower(ExpectInManifest(reader, TokenKind::String));
        } else {
            reader.SkipValue();
        }
    }
    reader.Next();
    return file;
}

std::vector<RemoteFile> ReadFiles(JsonReader& reader) {
    ExpectInManifest(reader, TokenKind::BeginArray);
    std::vector<RemoteFile> files;
    while (reader.Peek().kind != TokenKind::EndArray) {
        files.push_back(ReadRemoteFile(reader));
    }
    reader.Next();
    return files;
}

void WriteStamp(JsonWriter& writer, const FileSystem::FileStamp& stamp) {
    writer.BeginObject();
    writer.Name("inode");
    writer.Value(stamp.inode);
    writer.Name("size");
    writer.Value(stamp.size);
    writer.Name("modified");
    writer.Value(stamp.modified);
    writer.Name("changed");
    writer.Value(stamp.changed);
    writer.EndObject();
}

/// A name as a message shows it: a control character would cut a log line short or break it in two.
std::string Shown(std::string_view name) {
    std::string shown;
    for (const char character : name) {
        if (static_cast<unsigned char>(character) < ' ') {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(character));
        } else {
            shown += character;
        }
    }
    return shown;
}

std::filesystem::file_type TypeOf(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type();
}

/// Whether `path` is a folder below `base` and every folder on the way down to it is a folder of its own there, not a
/// link to one elsewhere.
bool IsOwnFolder(const std::string& base, const std::string& path) {
    std::filesystem::path folder = base;
    for (const std::filesystem::path& part : std::filesystem::path(path).lexically_relative(base)) {
        folder /= part;
        if (part == ".." || TypeOf(folder) != std::filesystem::file_type::directory) {
            return false;
        }
    }
    return true;
}

/// The labels whose caches have been opened in this run.
struct OpenedCaches {
    std::set<std::string, std::less<>> labels;
};

}

std::vector<RemoteFile> RemoteFile::ReadManifest(std::string_view json) {
    JsonReader reader(Utf8::FromBytes(json), JsonReader::Extent::WholeText);
    ExpectInManifest(reader, TokenKind::BeginObject);
    while (ExpectInManifest(reader, TokenKind::Name) != "files") {
        reader.SkipValue();
    }
    return ReadFiles(reader);
}

void RemoteFile::CheckNames(const std::vector<RemoteFile>& files) {
    std::set<std::string_view> names;
    for (const RemoteFile& file : files) {
        const std::string& name = file.name;
        if (name.find('\0') != std::string::npos) {
            throw FormatError(fmt::format("The name '{}' holds a NUL.", Shown(name)));
        }
        if (name.starts_with('/') || std::ranges::count(Strings::Split(name, '/'), std::string("..")) > 0) {
            throw FormatError(fmt::format("The name '{}' leaves the cache.", Shown(name)));
        }
        if (!ContentCache::IsSafeName(name)) {
            throw FormatError(fmt::format("The name '{}' has an empty part or a '.'.", Shown(name)));
        }
        if (!names.insert(name).second) {
            throw FormatError(fmt::format("The name '{}' is listed twice.", Shown(name)));
        }
    }
    // A file and a folder cannot share one name, whichever of the two is listed first.
    for (const std::string_view name : names) {
        for (std::size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', slash + 1)) {
            if (names.contains(name.substr(0, slash))) {
                throw FormatError(fmt::format("The name '{}' is also the folder of '{}'.", Shown(name.substr(0, slash)),
                                              Shown(name)));
            }
        }
    }
}

bool RemoteFile::Matches(std::string_view bytes) const {
    return std::ssize(bytes) == size && Digest::Sha256(bytes) == sha256;
}

bool RemoteFile::Matches(std::int64_t otherSize, const std::string& otherSha256) const {
    return otherSize == size && otherSha256 == sha256;
}

ContentCache::ContentCache(const std::string& label)
    : _dataFolder(DataFolder::Path()), _folder(DataFolder::PathOf("content/" + label)) {
    try {
        ReadRecord();
    } catch (const Error&) {
        _generation = 0;
        _files.clear();
        _isRefused = false;
    }
    // What a run that was killed midway through a download staged, possibly a large part of it, goes at the next one.
    if (Services::Get<OpenedCaches>().labels.insert(label).second && IsOwnFolder(_dataFolder, _folder)) {
        DropAllBut(FolderOf(_generation));
    }
}

bool ContentCache::IsSafeName(std::string_view name) {
    return std::ranges::none_of(Strings::Split(name, '/'), [](const std::string& part) {
        return part.empty() || part == "." || part == ".." || part.find('\0') != std::string::npos;
    });
}

std::optional<std::string> ContentCache::PathOf(const RemoteFile& file) const {
    if (const auto listed = _listed.find(file.name); listed == _listed.end() || _files[listed->second] != file) {
        return std::nullopt;
    }
    const std::string path = FolderOf(_generation) + "/" + file.name;
    if (!IsOwnFolder(_dataFolder, FileSystem::DirectoryOf(path))) {
        return std::nullopt;
    }
    return TypeOf(path) == std::filesystem::file_type::regular ? std::optional(path) : std::nullopt;
}

bool ContentCache::IsUnchanged(const RemoteFile& file, const std::string& path) const {
    const auto checked = _checked.find(file.name);
    if (checked == _checked.end() || checked->second.sha256 != file.sha256) {
        return false;
    }
    // A file changed within the tick in which the record was written may still show the stamp that it had.
    const FileSystem::FileStamp& stamp = checked->second.stamp;
    const bool isRacy = stamp.modified >= _recordTime || stamp.changed >= _recordTime;
    return !isRacy && stamp.size == file.size && FileSystem::StampOf(path) == stamp;
}

void ContentCache::NoteChecked(const RemoteFile& file, const std::optional<FileSystem::FileStamp>& stamp) {
    // While a download is staged, what is read is a file of it: the last complete download's checks stand.
    if (!_staging.empty()) {
        if (stamp) {
            _stagedChecked.insert_or_assign(file.name, Checked{.sha256 = file.sha256, .stamp = *stamp});
        } else {
            _stagedChecked.erase(file.name);
        }
        return;
    }
    const auto checked = _checked.find(file.name);
    if (!stamp) {
        if (checked != _checked.end()) {
            _checked.erase(checked);
            _areStampsNoted = true;
        }
        return;
    }
    if (checked == _checked.end() || checked->second.sha256 != file.sha256 || checked->second.stamp != *stamp ||
        checked->second.stamp.modified >= _recordTime || checked->second.stamp.changed >= _recordTime) {
        _checked.insert_or_assign(file.name, Checked{.sha256 = file.sha256, .stamp = *stamp});
        _areStampsNoted = true;
    }
}

template <typename Change>
void ContentCache::CarryingStamps(Change change) {
    std::vector<std::optional<FileSystem::FileStamp>> before;
    before.reserve(_files.size());
    for (const RemoteFile& file : _files) {
        before.push_back(FileSystem::StampOf(FolderOf(_generation) + "/" + file.name));
    }
    change();
    for (std::size_t index = 0; index < _files.size(); ++index) {
        const RemoteFile& file = _files[index];
        const auto checked = _checked.find(file.name);
        if (checked == _checked.end() || checked->second.sha256 != file.sha256) {
            continue;
        }
        // Only a file found as it was checked, whose bytes and time stayed as they were, keeps its check.
        const std::optional<FileSystem::FileStamp> after = FileSystem::StampOf(FolderOf(_generation) + "/" + file.name);
        const std::optional<FileSystem::FileStamp>& was = before[index];
        if (!was || !after || *was != checked->second.stamp || after->inode != was->inode || after->size != was->size ||
            after->modified != was->modified) {
            _checked.erase(checked);
            _areStampsNoted = true;
        } else if (after->changed != was->changed) {
            checked->second.stamp = *after;
            _areStampsNoted = true;
        }
    }
}

void ContentCache::SaveStamps() {
    if (!_areStampsNoted || !IsRecorded()) {
        return;
    }
    try {
        WriteRecord(_generation, _files, _isRefused, _checked);
    } catch (const IoError& error) {
        Log::Warning(error.what());
    }
}

void ContentCache::Mount() const {
    // The folder serves only the files that its record lists, and that were found as listed.
    if (IsRecorded() && !_isRefused && IsOwnFolder(_dataFolder, FolderOf(_generation))) {
        std::vector<std::string> names;
        names.reserve(_files.size());
        for (const RemoteFile& file : _files) {
            names.push_back(file.name);
        }
        ContentFiles::AddRoot(FolderOf(_generation), std::move(names));
    }
}

void ContentCache::Unmount() const {
    if (IsRecorded()) {
        ContentFiles::RemoveRoot(FolderOf(_generation));
    }
}

void ContentCache::Refuse() {
    if (!IsRecorded()) {
        return;
    }
    Unmount();
    _isRefused = true;
    WriteRecord(_generation, _files, true, _checked);
}

const std::string& ContentCache::BeginStaging() {
    // Only folders of its own, not links to ones elsewhere, hold the label's cache.
    for (const std::string& folder : {FileSystem::DirectoryOf(_folder), _folder}) {
        if (const auto type = TypeOf(folder);
            type != std::filesystem::file_type::directory && type != std::filesystem::file_type::not_found) {
            FileSystem::DeleteDirectory(folder);
        }
    }
    _staging = FolderOf(_generation + 1);
    FileSystem::DeleteDirectory(_staging);
    FileSystem::CreateDirectory(_staging);
    return _staging;
}

std::string ContentCache::StagedPathOf(const std::string& name) const {
    std::string path = _staging + "/" + name;
    FileSystem::CreateDirectory(FileSystem::DirectoryOf(path));
    return path;
}

void ContentCache::Keep(const RemoteFile& file) {
    const std::optional<std::string> from = PathOf(file);
    if (!from) {
        throw IoError(fmt::format("'{}' is no longer in the cache.", file.name));
    }
    const std::string to = StagedPathOf(file.name);
    // A second name for the file moves its change time, and a copy is a file of its own, not yet checked.
    CarryingStamps([&] {
        std::error_code error;
        std::filesystem::create_hard_link(*from, to, error);
        if (error) {
            FileSystem::Copy(*from, to, false);
        }
    });
    if (const auto checked = _checked.find(file.name);
        checked != _checked.end() && FileSystem::StampOf(to) == checked->second.stamp) {
        _stagedChecked.insert_or_assign(file.name, checked->second);
    }
}

void ContentCache::Commit(const std::vector<RemoteFile>& manifest) {
    // From here on the new download is the one in place.
    WriteRecord(_generation + 1, manifest, false, _stagedChecked);
    ++_generation;
    SetFiles(manifest);
    _checked = std::exchange(_stagedChecked, {});
    _isRefused = false;
    _staging.clear();
    Mount();
    // Dropping the last download takes a name from each file kept from it: the record is written again with the
    // stamps that they have now, so that the next start need not read them.
    CarryingStamps([&] { DropAllBut(FolderOf(_generation)); });
    SaveStamps();
}

void ContentCache::DropStaging() {
    if (!_staging.empty()) {
        // The files kept from the last complete download lose a name with it.
        CarryingStamps([&] { FileSystem::DeleteDirectory(std::exchange(_staging, {})); });
        _stagedChecked.clear();
    }
}

std::string ContentCache::FolderOf(std::int64_t generation) const {
    return _folder + "/" + std::to_string(generation);
}

void ContentCache::SetFiles(std::vector<RemoteFile> files) {
    _files = std::move(files);
    _listed.clear();
    for (std::size_t index = 0; index < _files.size(); ++index) {
        _listed.emplace(_files[index].name, index);
    }
}

void ContentCache::ReadRecord() {
    const std::optional<FileSystem::FileStamp> record = FileSystem::StampOf(RecordPath());
    if (!IsOwnFolder(_dataFolder, _folder) || !record) {
        return;
    }
    // The record is the game's own, written as UTF-8, and read at every start: it need not be made so.
    JsonReader reader(FileSystem::ReadAll(RecordPath()), JsonReader::Extent::WholeText);
    ExpectInManifest(reader, TokenKind::BeginObject);
    std::int64_t generation = 0;
    std::vector<RemoteFile> files;
    std::map<std::string, Checked, std::less<>> checked;
    bool isRefused = false;
    while (reader.Peek().kind == TokenKind::Name) {
        const std::string& key = reader.Next().text;
        if (key == "refused") {
            isRefused = reader.Next().kind == TokenKind::True;
        } else if (key == "generation") {
            generation = ReadInteger(reader);
        } else if (key == "files") {
            ExpectInManifest(reader, TokenKind::BeginArray);
            while (reader.Peek().kind != TokenKind::EndArray) {
                std::optional<FileSystem::FileStamp> stamp;
                files.push_back(ReadRemoteFile(reader, &stamp));
                if (stamp) {
                    checked.insert_or_assign(files.back().name,
                                             Checked{.sha256 = files.back().sha256, .stamp = *stamp});
                }
            }
            reader.Next();
        } else {
            reader.SkipValue();
        }
    }
    RemoteFile::CheckNames(files);
    if (generation > 0 && generation < std::numeric_limits<std::int32_t>::max()) {
        _generation = generation;
        SetFiles(std::move(files));
        _checked = std::move(checked);
        _recordTime = record->modified;
        _isRefused = isRefused;
    }
}

void ContentCache::WriteRecord(std::int64_t generation, const std::vector<RemoteFile>& files, bool isRefused,
                               const std::map<std::string, Checked, std::less<>>& stamps) {
    JsonWriter record;
    record.BeginObject();
    record.Name("generation");
    record.Value(generation);
    if (isRefused) {
        record.Name("refused");
        record.Value(true);
    }
    record.Name("files");
    record.BeginArray();
    for (const RemoteFile& file : files) {
        record.BeginObject();
        record.Name("name");
        record.Value(file.name);
        record.Name("size");
        record.Value(file.size);
        record.Name("sha256");
        record.Value(file.sha256);
        if (const auto checked = stamps.find(file.name);
            checked != stamps.end() && checked->second.sha256 == file.sha256) {
            record.Name("stamp");
            WriteStamp(record, checked->second.stamp);
        }
        record.EndObject();
    }
    record.EndArray();
    record.EndObject();
    // A folder in the record's place would keep every later download from being put in place.
    if (TypeOf(RecordPath()) == std::filesystem::file_type::directory) {
        FileSystem::DeleteDirectory(RecordPath());
    }
    FileSystem::WriteAll(RecordPath(), record.Text());
    _areStampsNoted = false;
    _recordTime = FileSystem::StampOf(RecordPath()).value_or(FileSystem::FileStamp()).modified;
}

void ContentCache::DropAllBut(const std::string& kept) const {
    // The download is in place already; what is left over only takes room, and can go at the next one.
    try {
        for (const std::string& path : FileSystem::List(_folder)) {
            if (path != kept && path != RecordPath()) {
                FileSystem::DeleteDirectory(path);
            }
        }
    } catch (const IoError& error) {
        Log::Warning(error.what());
    }
}

}

#include "Engine/Network/ContentCache.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Services.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Files/DataFolder.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Json/JsonReader.h"
#include "Engine/Json/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

namespace Kestrane::Engine {
namespace {

using TokenKind = JsonToken::Kind;

/// What checking the names of the record's files and listing them costs, for each file, in bytes of its text read:
/// for thousands of files, about what a frame may read.
constexpr std::int64_t ListingCost = 32;
/// What writing a file into the record's text costs, in bytes of text read: for thousands of files, a few frames.
constexpr std::int64_t RecordingCost = 256;

FileSystem::FileStamp ReadStamp(JsonReader& reader) {
    FileSystem::FileStamp stamp;
    ManifestReader::Expect(reader, TokenKind::BeginObject);
    while (reader.Peek().kind == TokenKind::Name) {
        const std::string& key = reader.Next().text;
        if (key == "inode") {
            stamp.inode = ManifestReader::ReadInteger(reader);
        } else if (key == "size") {
            stamp.size = ManifestReader::ReadInteger(reader);
        } else if (key == "modified") {
            stamp.modified = ManifestReader::ReadInteger(reader);
        } else if (key == "changed") {
            stamp.changed = ManifestReader::ReadInteger(reader);
        } else {
            reader.SkipValue();
        }
    }
    reader.Next();
    return stamp;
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

/// The labels whose caches have been opened in this run.
struct OpenedCaches {
    std::set<std::string, std::less<>> labels;
};

}

ContentCache::ContentCache(const std::string& label) : ContentCache(label, Piecewise{}) {
    std::int64_t budget = std::numeric_limits<std::int64_t>::max();
    ReadRecord(budget);
}

ContentCache::ContentCache(const std::string& label, Piecewise /*piecewise*/)
    : _dataFolder(DataFolder::Path()), _folder(DataFolder::PathOf("content/" + label)), _label(label) {}

std::optional<std::string> ContentCache::PathOf(const RemoteFile& file) const {
    if (const auto listed = _listed.find(file.name); listed == _listed.end() || _files[listed->second] != file) {
        return std::nullopt;
    }
    const std::string path = FolderOf(_generation) + "/" + file.name;
    if (!FileSystem::IsOwnFolder(_dataFolder, FileSystem::DirectoryOf(path))) {
        return std::nullopt;
    }
    return FileSystem::KindOf(path) == std::filesystem::file_type::regular ? std::optional(path) : std::nullopt;
}

bool ContentCache::IsUnchanged(const RemoteFile& file, const std::string& path) const {
    const auto checked = _checked.find(file.name);
    if (checked == _checked.end() || checked->second.sha256 != file.sha256) {
        return false;
    }
    const FileSystem::FileStamp& stamp = checked->second.stamp;
    return !MayHideAChange(stamp) && stamp.size == file.size && FileSystem::StampOf(path) == stamp;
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
            _hasUnsavedStamps = true;
        }
        return;
    }
    if (checked == _checked.end() || checked->second.sha256 != file.sha256 || checked->second.stamp != *stamp ||
        MayHideAChange(checked->second.stamp)) {
        _checked.insert_or_assign(file.name, Checked{.sha256 = file.sha256, .stamp = *stamp});
        _hasUnsavedStamps = true;
    }
}

template <typename Change>
void ContentCache::KeepChecksAcross(Change change) {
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
            _hasUnsavedStamps = true;
        } else if (after->changed != was->changed) {
            checked->second.stamp = *after;
            _hasUnsavedStamps = true;
        }
    }
}

void ContentCache::SaveStamps() {
    _recording.reset();
    std::int64_t budget = std::numeric_limits<std::int64_t>::max();
    SaveStamps(budget);
}

bool ContentCache::SaveStamps(std::int64_t& budget) {
    if (!_hasUnsavedStamps || !IsRecorded()) {
        return true;
    }
    try {
        return WriteRecord(budget, _generation, _files, _isRefused, _checked);
    } catch (const IoError& error) {
        _recording.reset();
        Log::Warning(error.what());
        return true;
    }
}

void ContentCache::Mount() const {
    // The folder serves only the files that its record lists, and that were found as listed.
    if (IsRecorded() && !_isRefused && FileSystem::IsOwnFolder(_dataFolder, FolderOf(_generation))) {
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
        if (const auto type = FileSystem::KindOf(folder);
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
    KeepChecksAcross([&] {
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
    // From here on the new download is the one in place, and the last one, about to go, serves nothing more.
    WriteRecord(_generation + 1, manifest, false, _stagedChecked);
    Unmount();
    ++_generation;
    SetFiles(manifest);
    _checked = std::exchange(_stagedChecked, {});
    _isRefused = false;
    _staging.clear();
    Mount();
    // Dropping the last download takes a name from each file kept from it: the record is written again with the
    // stamps that they have now, so that the next start need not read them.
    KeepChecksAcross([&] { DropAllBut(FolderOf(_generation)); });
    SaveStamps();
}

void ContentCache::DropStaging() {
    if (!_staging.empty()) {
        // The files kept from the last complete download lose a name with it.
        KeepChecksAcross([&] { FileSystem::DeleteDirectory(std::exchange(_staging, {})); });
        _stagedChecked.clear();
    }
}

bool ContentCache::MayHideAChange(const FileSystem::FileStamp& stamp) const {
    // A file changed within the tick in which the record was written may still show the stamp that it had.
    return stamp.modified >= _recordTime || stamp.changed >= _recordTime;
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

bool ContentCache::ReadRecord(std::int64_t& budget) {
    if (_isRecordRead) {
        return true;
    }
    try {
        if (!_reading) {
            const std::optional<FileSystem::FileStamp> record = FileSystem::StampOf(RecordPath());
            // The record is the game's own, written as UTF-8, and read at every start: it need not be made so.
            if (FileSystem::IsOwnFolder(_dataFolder, _folder) && record) {
                _reading.emplace(
                    Reading{.reader = ManifestReader(FileSystem::ReadAll(RecordPath())), .time = record->modified});
            } else {
                _reading.emplace(Reading{.reader = ManifestReader("{\"files\":[]}")});
            }
        }
        Reading& reading = *_reading;
        const auto member = [&](const std::string& key, JsonReader& value) {
            if (key == "refused") {
                reading.isRefused = value.Next().kind == TokenKind::True;
            } else if (key == "generation") {
                reading.generation = ManifestReader::ReadInteger(value);
            } else {
                value.SkipValue();
            }
        };
        const auto file = [&](JsonReader& value) {
            std::optional<FileSystem::FileStamp> stamp;
            reading.files.push_back(RemoteFile::Read(value, [&stamp](const std::string& key, JsonReader& member) {
                if (key == "stamp") {
                    stamp = ReadStamp(member);
                } else {
                    member.SkipValue();
                }
            }));
            if (stamp) {
                reading.checked.insert_or_assign(reading.files.back().name,
                                                 Checked{.sha256 = reading.files.back().sha256, .stamp = *stamp});
            }
        };
        if (!reading.reader.Read(budget, member, file)) {
            return false;
        }
        // That takes a frame of its own, unless what is left of this one is enough.
        const std::int64_t listing = std::ssize(reading.files) * ListingCost;
        if (budget < listing && !reading.isListing) {
            reading.isListing = true;
            return false;
        }
        budget -= listing;
        RemoteFile::CheckNames(reading.files);
        if (reading.generation > 0 && reading.generation < std::numeric_limits<std::int32_t>::max()) {
            _generation = reading.generation;
            SetFiles(std::move(reading.files));
            _checked = std::move(reading.checked);
            _recordTime = reading.time;
            _isRefused = reading.isRefused;
        }
    } catch (const Error&) {
        // A record that cannot be read counts as no download at all.
    }
    _reading.reset();
    _isRecordRead = true;
    // What a run that was killed midway through a download staged, possibly a large part of it, goes at the next one.
    if (Services::Get<OpenedCaches>().labels.insert(_label).second && FileSystem::IsOwnFolder(_dataFolder, _folder)) {
        DropAllBut(FolderOf(_generation));
    }
    return true;
}

void ContentCache::WriteRecord(std::int64_t generation, const std::vector<RemoteFile>& files, bool isRefused,
                               const std::map<std::string, Checked, std::less<>>& stamps) {
    _recording.reset();
    std::int64_t budget = std::numeric_limits<std::int64_t>::max();
    WriteRecord(budget, generation, files, isRefused, stamps);
}

bool ContentCache::WriteRecord(std::int64_t& budget, std::int64_t generation, const std::vector<RemoteFile>& files,
                               bool isRefused, const std::map<std::string, Checked, std::less<>>& stamps) {
    if (!_recording) {
        _recording = std::make_unique<Recording>();
        JsonWriter& record = _recording->text;
        record.BeginObject();
        record.Name("generation");
        record.Value(generation);
        if (isRefused) {
            record.Name("refused");
            record.Value(true);
        }
        record.Name("files");
        record.BeginArray();
    }
    JsonWriter& record = _recording->text;
    for (std::size_t& written = _recording->written; written < files.size(); ++written) {
        if (budget <= 0) {
            return false;
        }
        const RemoteFile& file = files[written];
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
        budget -= RecordingCost;
    }
    record.EndArray();
    record.EndObject();
    const std::string text = record.Text();
    _recording.reset();
    // A folder in the record's place would keep every later download from being put in place.
    if (FileSystem::KindOf(RecordPath()) == std::filesystem::file_type::directory) {
        FileSystem::DeleteDirectory(RecordPath());
    }
    FileSystem::WriteAll(RecordPath(), text);
    _hasUnsavedStamps = false;
    _recordTime = FileSystem::StampOf(RecordPath()).value_or(FileSystem::FileStamp()).modified;
    return true;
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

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
#include "Engine/Strings/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <numeric>
#include <set>

namespace Kestrane::Engine {
namespace {

using TokenKind = JsonToken::Kind;

/// What checking the names of the record's files and listing them costs, for each file, in bytes of its text read:
/// for thousands of files, about what a frame may read.
constexpr std::int64_t ListingCost = 32;
/// What writing a file into the record's text costs, in bytes of text read: for thousands of files, a few frames.
constexpr std::int64_t RecordingCost = 256;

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

/// Whether `test` holds for one of the parts of `name` between its slashes, empty ones too.
template <typename Test>
bool AnyPart(std::string_view name, Test test) {
    for (std::size_t begin = 0;;) {
        const std::size_t slash = name.find('/', begin);
        if (test(name.substr(begin, slash - begin))) {
            return true;
        }
        if (slash == std::string_view::npos) {
            return false;
        }
        begin = slash + 1;
    }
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

bool ManifestReader::Read(std::int64_t& budget, const Member& member, const File& file) {
    while (budget > 0 && _stage != Stage::Closed) {
        const std::size_t start = _at;
        SkipSpace();
        switch (_stage) {
            case Stage::Opening:
                if (!Accept('{')) {
                    throw FormatError("The manifest is not a list of names, sizes and digests.");
                }
                _stage = Stage::Members;
                break;
            case Stage::Members: {
                if (Accept('}')) {
                    SkipSpace();
                    if (_at != _text.size() || !_hasFiles) {
                        throw FormatError("The manifest is not a list of names, sizes and digests.");
                    }
                    _stage = Stage::Closed;
                    break;
                }
                JsonReader key = TakeValue();
                const std::string name = ExpectInManifest(key, TokenKind::String);
                SkipSpace();
                if (!Accept(':')) {
                    throw FormatError("The manifest is not a list of names, sizes and digests.");
                }
                SkipSpace();
                if (name == "files") {
                    if (!Accept('[')) {
                        throw FormatError("The manifest is not a list of names, sizes and digests.");
                    }
                    _hasFiles = true;
                    _stage = Stage::Files;
                    break;
                }
                JsonReader value = TakeValue();
                member(name, value);
                SkipSpace();
                if (!Accept(',') && _at < _text.size() && _text[_at] != '}') {
                    throw FormatError("The manifest is not a list of names, sizes and digests.");
                }
                break;
            }
            case Stage::Files: {
                if (Accept(']')) {
                    SkipSpace();
                    if (!Accept(',') && _at < _text.size() && _text[_at] != '}') {
                        throw FormatError("The manifest is not a list of names, sizes and digests.");
                    }
                    _stage = Stage::Members;
                    break;
                }
                JsonReader value = TakeValue();
                file(value);
                SkipSpace();
                if (!Accept(',') && _at < _text.size() && _text[_at] != ']') {
                    throw FormatError("The manifest is not a list of names, sizes and digests.");
                }
                break;
            }
            case Stage::Closed: break;
        }
        budget -= static_cast<std::int64_t>(_at - start) + 1;
    }
    return _stage == Stage::Closed;
}

void ManifestReader::SkipSpace() {
    while (_at < _text.size()) {
        const std::string_view rest = std::string_view(_text).substr(_at);
        if (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\n' || rest.front() == '\r') {
            ++_at;
        } else if (rest.starts_with("//")) {
            const std::size_t end = rest.find('\n');
            _at = end == std::string_view::npos ? _text.size() : _at + end + 1;
        } else if (rest.starts_with("/*")) {
            const std::size_t end = rest.find("*/", 2);
            _at = end == std::string_view::npos ? _text.size() : _at + end + 2;
        } else {
            return;
        }
    }
}

bool ManifestReader::Accept(char character) {
    if (_at < _text.size() && _text[_at] == character) {
        ++_at;
        return true;
    }
    return false;
}

std::size_t ManifestReader::EndOfValue() const {
    constexpr std::string_view EndsAWord = ",:}] \t\r\n/";
    int depth = 0;
    std::size_t index = _at;
    while (index < _text.size()) {
        const char character = _text[index];
        const std::string_view rest = std::string_view(_text).substr(index);
        if (character == '"') {
            for (++index; index < _text.size() && _text[index] != '"'; ++index) {
                index += _text[index] == '\\' ? 1 : 0;
            }
            if (index >= _text.size()) {
                break;
            }
            ++index;
        } else if (depth > 0 && (rest.starts_with("//") || rest.starts_with("/*"))) {
            const std::size_t end = rest.find(rest[1] == '/' ? "\n" : "*/", 2);
            if (end == std::string_view::npos) {
                break;
            }
            index += end + 2;
            continue;
        } else if (character == '{' || character == '[') {
            ++depth;
            ++index;
            continue;
        } else if (character == '}' || character == ']') {
            if (depth == 0) {
                return index;
            }
            --depth;
            ++index;
        } else if (depth == 0 && EndsAWord.find(character) != std::string_view::npos) {
            return index;
        } else {
            ++index;
            continue;
        }
        if (depth == 0) {
            return index;
        }
    }
    if (depth == 0 && index == _text.size()) {
        return index;
    }
    throw FormatError("The manifest is not a list of names, sizes and digests.");
}

JsonReader ManifestReader::TakeValue() {
    const std::size_t end = EndOfValue();
    if (end == _at) {
        throw FormatError("The manifest is not a list of names, sizes and digests.");
    }
    JsonReader value(std::string_view(_text).substr(_at, end - _at), JsonReader::Extent::WholeText);
    _at = end;
    return value;
}

std::vector<RemoteFile> RemoteFile::ReadManifest(std::string_view json) {
    ManifestReader reader(Utf8::FromBytes(json));
    std::vector<RemoteFile> files;
    std::int64_t budget = std::numeric_limits<std::int64_t>::max();
    reader.Read(
        budget, [](const std::string&, JsonReader& value) { value.SkipValue(); },
        [&](JsonReader& file) { files.push_back(Read(file)); });
    return files;
}

RemoteFile RemoteFile::Read(JsonReader& entry) {
    return ReadRemoteFile(entry);
}

void RemoteFile::CheckNames(const std::vector<RemoteFile>& files) {
    // Thousands of names are checked in one frame: sorted views of them, rather than a tree of them, find the twins
    // and the folders.
    std::optional<std::pair<std::size_t, std::string>> fault;
    for (std::size_t index = 0; index < files.size() && !fault; ++index) {
        const std::string& name = files[index].name;
        if (name.find('\0') != std::string::npos) {
            fault.emplace(index, fmt::format("The name '{}' holds a NUL.", Shown(name)));
        } else if (name.starts_with('/') || AnyPart(name, [](std::string_view part) { return part == ".."; })) {
            fault.emplace(index, fmt::format("The name '{}' leaves the cache.", Shown(name)));
        } else if (!ContentCache::IsSafeName(name)) {
            fault.emplace(index, fmt::format("The name '{}' has an empty part or a '.'.", Shown(name)));
        }
    }
    std::vector<std::size_t> byName(files.size());
    std::iota(byName.begin(), byName.end(), std::size_t{0});
    std::ranges::stable_sort(byName, {}, [&](std::size_t index) -> std::string_view { return files[index].name; });
    // The first name listed a second time, in the order of the list.
    std::optional<std::size_t> twin;
    for (std::size_t at = 1; at < byName.size(); ++at) {
        if (files[byName[at]].name == files[byName[at - 1]].name) {
            twin = std::min(twin.value_or(byName[at]), byName[at]);
        }
    }
    if (twin && (!fault || *twin < fault->first)) {
        throw FormatError(fmt::format("The name '{}' is listed twice.", Shown(files[*twin].name)));
    }
    if (fault) {
        throw FormatError(fault->second);
    }
    // A file and a folder cannot share one name, whichever of the two is listed first.
    std::vector<std::string_view> names;
    names.reserve(byName.size());
    for (const std::size_t index : byName) {
        names.emplace_back(files[index].name);
    }
    for (const std::string_view name : names) {
        for (std::size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', slash + 1)) {
            if (std::ranges::binary_search(names, name.substr(0, slash))) {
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

ContentCache::ContentCache(const std::string& label) : ContentCache(label, Piecewise{}) {
    std::int64_t budget = std::numeric_limits<std::int64_t>::max();
    ReadRecord(budget);
}

ContentCache::ContentCache(const std::string& label, Piecewise /*piecewise*/)
    : _dataFolder(DataFolder::Path()), _folder(DataFolder::PathOf("content/" + label)), _label(label) {}

bool ContentCache::IsSafeName(std::string_view name) {
    return !AnyPart(name, [](std::string_view part) {
        return part.empty() || part == "." || part == ".." || part.find('\0') != std::string_view::npos;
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
    _recording.reset();
    std::int64_t budget = std::numeric_limits<std::int64_t>::max();
    SaveStamps(budget);
}

bool ContentCache::SaveStamps(std::int64_t& budget) {
    if (!_areStampsNoted || !IsRecorded()) {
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

bool ContentCache::ReadRecord(std::int64_t& budget) {
    if (_isRecordRead) {
        return true;
    }
    try {
        if (!_reading) {
            const std::optional<FileSystem::FileStamp> record = FileSystem::StampOf(RecordPath());
            // The record is the game's own, written as UTF-8, and read at every start: it need not be made so.
            if (IsOwnFolder(_dataFolder, _folder) && record) {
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
                reading.generation = ReadInteger(value);
            } else {
                value.SkipValue();
            }
        };
        const auto file = [&](JsonReader& value) {
            std::optional<FileSystem::FileStamp> stamp;
            reading.files.push_back(ReadRemoteFile(value, &stamp));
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
    if (Services::Get<OpenedCaches>().labels.insert(_label).second && IsOwnFolder(_dataFolder, _folder)) {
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
    if (TypeOf(RecordPath()) == std::filesystem::file_type::directory) {
        FileSystem::DeleteDirectory(RecordPath());
    }
    FileSystem::WriteAll(RecordPath(), text);
    _areStampsNoted = false;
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

#include "Engine/Network/ContentCache.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Services.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Files/DataFolder.h"
#include "Engine/Files/Digest.h"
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
/// What taking a name from a file of an earlier download costs, in bytes of text read: for thousands of files, a few
/// frames.
constexpr std::int64_t DroppingCost = 1 << 10;
/// What taking the last name of a file costs beside that, and for each byte of it: its blocks are freed then, which on
/// a disk that is told of each freed block takes some twenty times as long as a name, and a millisecond or so for each
/// megabyte.
constexpr std::int64_t FreeingCost = 16 << 10;
constexpr std::int64_t FreedBytesPerCost = 64;
/// A file of more bytes than this, with no other name, goes a piece of this size at a time, cut from its end.
constexpr std::int64_t FreedPiece = 8 << 20;

std::int64_t CostOfRemoving(const FileSystem::TreeRemoval::Entry& entry) {
    return DroppingCost + (entry.isLastName ? FreeingCost + (std::min(entry.size, FreedPiece) / FreedBytesPerCost) : 0);
}

/// A file's stamp in the record, and when it was taken, if the record says so.
FileSystem::FileStamp ReadStamp(JsonReader& reader, std::optional<std::int64_t>& taken) {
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
        } else if (key == "taken") {
            taken = ManifestReader::ReadInteger(reader);
        } else {
            reader.SkipValue();
        }
    }
    reader.Next();
    return stamp;
}

/// The record's list of refused manifests: [{"manifest": IDENTITY, "reason": TEXT}, ...].
template <typename Refusal>
std::vector<Refusal> ReadRefusalList(JsonReader& reader) {
    std::vector<Refusal> refusals;
    ManifestReader::Expect(reader, TokenKind::BeginArray);
    while (reader.Peek().kind == TokenKind::BeginObject) {
        reader.Next();
        Refusal refusal;
        while (reader.Peek().kind == TokenKind::Name) {
            const std::string& key = reader.Next().text;
            if (key == "manifest") {
                refusal.manifest = ManifestReader::Expect(reader, TokenKind::String);
            } else if (key == "reason") {
                refusal.reason = ManifestReader::Expect(reader, TokenKind::String);
            } else {
                reader.SkipValue();
            }
        }
        reader.Next();
        if (!refusal.manifest.empty()) {
            refusals.push_back(std::move(refusal));
        }
    }
    ManifestReader::Expect(reader, TokenKind::EndArray);
    return refusals;
}

void WriteStamp(JsonWriter& writer, const FileSystem::FileStamp& stamp, std::int64_t taken) {
    writer.BeginObject();
    writer.Name("inode");
    writer.Value(stamp.inode);
    writer.Name("size");
    writer.Value(stamp.size);
    writer.Name("modified");
    writer.Value(stamp.modified);
    writer.Name("changed");
    writer.Value(stamp.changed);
    writer.Name("taken");
    writer.Value(taken);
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
    return !MayHideAChange(checked->second) && stamp.size == file.size && FileSystem::StampOf(path) == stamp;
}

void ContentCache::NoteChecked(const RemoteFile& file, const std::optional<FileSystem::FileStamp>& stamp,
                               std::int64_t taken) {
    const Checked noted{.sha256 = file.sha256, .stamp = stamp.value_or(FileSystem::FileStamp()), .taken = taken};
    // While a download is staged, what is read is a file of it: the last complete download's checks stand.
    if (!_staging.empty()) {
        if (stamp) {
            _stagedChecked.insert_or_assign(file.name, noted);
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
    // A stamp that is as it was keeps the time that it was first taken at, so that it is trusted from then on.
    if (checked == _checked.end() || checked->second.sha256 != file.sha256 || checked->second.stamp != *stamp ||
        MayHideAChange(checked->second)) {
        _checked.insert_or_assign(file.name, noted);
        _hasUnsavedStamps = true;
    }
}

template <typename Change>
void ContentCache::KeepChecksAcross(std::span<const RemoteFile> files, Change change) {
    std::vector<std::optional<FileSystem::FileStamp>> before;
    before.reserve(files.size());
    for (const RemoteFile& file : files) {
        before.push_back(FileSystem::StampOf(FolderOf(_generation) + "/" + file.name));
    }
    change();
    for (std::size_t index = 0; index < files.size(); ++index) {
        const RemoteFile& file = files[index];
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
            // The change was the name given or taken here, after which the file is as it was checked: its stamp is
            // as good as the one before, and as if taken just before that change.
            checked->second.stamp = *after;
            checked->second.taken = after->changed - 1;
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
        return WriteRecord(budget, HeaderNow(), _files, _checked);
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

std::int64_t ContentCache::CountTrialRun() {
    if (IsOnTrial() && !std::exchange(_isTrialRunCounted, true)) {
        // Counted before the game reads anything of it, so that a run that dies on it counts too.
        ++_trialRuns;
        PutPrepared(_counting, HeaderNow(), InPlace());
    }
    return _trialRuns;
}

bool ContentCache::PrepareTrialRun(std::int64_t& budget) {
    if (!IsOnTrial()) {
        return true;
    }
    if (!_isTrialRunCounted) {
        Header counted = HeaderNow();
        ++counted.trialRuns;
        if (!Prepare(_counting, budget, counted, InPlace())) {
            return false;
        }
    }
    if (_good <= 0) {
        return true;
    }
    // The record of the download to go back to is read, and the record that goes back to it made, unless that record
    // has been written since they were begun.
    if (!_goingBack || _goingBack->since != _goodRecordWrites) {
        _goingBack.emplace(GoingBack{.good = OpenGoodRecord(), .since = _goodRecordWrites});
    }
    ContentCache& good = *_goingBack->good;
    if (!good.ReadRecord(budget)) {
        return false;
    }
    return !IsToGoBackTo(good) || Prepare(_goingBack->record, budget, GoneBackHeader(good),
                                          {.files = good._files, .stamps = good._checked, .writes = _goodRecordWrites});
}

std::unique_ptr<ContentCache> ContentCache::OpenGoodRecord() const {
    auto good = std::make_unique<ContentCache>(_label, Piecewise{});
    good->_recordName = "good.json";
    return good;
}

bool ContentCache::IsToGoBackTo(const ContentCache& good) const {
    return good._generation == _good && !good._isRefused && !good.IsOnTrial();
}

ContentCache::Header ContentCache::GoneBackHeader(const ContentCache& good) const {
    return {.generation = good._generation, .manifest = good._manifest, .isRefused = _isRefused};
}

void ContentCache::Confirm() {
    _recording.reset();
    std::int64_t budget = std::numeric_limits<std::int64_t>::max();
    Confirm(budget);
}

ContentCache::Header ContentCache::PassedHeader() const {
    Header passed = HeaderNow();
    passed.trialRuns = 0;
    passed.good = 0;
    return passed;
}

void ContentCache::PrepareConfirm(std::int64_t& budget) {
    if (IsOnTrial()) {
        Prepare(_passing, budget, PassedHeader(), InPlace());
    }
}

bool ContentCache::Confirm(std::int64_t& budget) {
    if (!_isConfirming) {
        if (!IsOnTrial()) {
            return true;
        }
        _isConfirming = true;
    }
    if (IsOnTrial()) {
        // Whole in this frame, so that a run that ends in the next one has passed all the same: from the text made
        // while the label was on trial, if nothing has changed since.
        PutPrepared(_passing, PassedHeader(), InPlace());
        _trialRuns = 0;
        _good = 0;
        _goingBack.reset();
    }
    // The files that it kept from the download before lose a name with that one.
    if (!DropTheRest(budget) || !SaveStamps(budget)) {
        return false;
    }
    _isConfirming = false;
    return true;
}

void ContentCache::TakeBack(const std::string& reason) {
    if (!IsRecorded()) {
        return;
    }
    Unmount();
    if (!_manifest.empty() && !RefusalOf(_manifest)) {
        _refusals.push_back({.manifest = _manifest, .reason = reason});
    }
    // What it goes back to was read, and the record that says so made, while the download was on trial; what of that
    // is not done yet, or out of date, is done in this frame.
    std::unique_ptr<ContentCache> good;
    Prepared record;
    if (IsOnTrial() && _good > 0) {
        if (_goingBack && _goingBack->since == _goodRecordWrites) {
            good = std::move(_goingBack->good);
            record = std::move(_goingBack->record);
        } else {
            good = OpenGoodRecord();
        }
        std::int64_t budget = std::numeric_limits<std::int64_t>::max();
        good->ReadRecord(budget);
        if (!IsToGoBackTo(*good)) {
            good.reset();
            record = {};
        }
    }
    _goingBack.reset();
    if (good) {
        _generation = good->_generation;
        SetFiles(std::move(good->_files));
        _checked = std::move(good->_checked);
        _manifest = good->_manifest;
    } else if (_manifest.empty()) {
        // Written before manifests were told apart: it stays out while the server offers the same files.
        _isRefused = true;
    } else {
        // Nothing to go back to but the shipped content. The number stays counted, so that no later download reuses
        // it.
        SetFiles({});
        _checked.clear();
        _manifest.clear();
    }
    _trialRuns = 0;
    _good = 0;
    PutPrepared(record, HeaderNow(), {.files = _files, .stamps = _checked, .writes = _goodRecordWrites});
    // The refused download's files serve nothing from here on, and go with the rest, a few a frame.
    Mount();
}

std::optional<std::string> ContentCache::RefusalOf(const std::string& manifest) const {
    const auto refusal =
        std::ranges::find_if(_refusals, [&](const Refusal& each) { return each.manifest == manifest; });
    return refusal == _refusals.end() ? std::nullopt : std::optional(refusal->reason);
}

std::string ContentCache::ManifestIdentity(std::string_view bytes) {
    return Digest::Sha256(bytes);
}

const std::string& ContentCache::BeginStaging() {
    // Only folders of its own, not links to ones elsewhere, hold the label's cache.
    for (const std::string& folder : {FileSystem::DirectoryOf(_folder), _folder}) {
        FileSystem::CreateOwnDirectory(folder);
    }
    _staging = FolderOf(_generation + 1);
    FileSystem::DeleteDirectory(_staging, _dataFolder);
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
    KeepChecksAcross(std::span(&_files[_listed.find(file.name)->second], 1), [&] {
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

bool ContentCache::Commit(std::int64_t& budget, const std::vector<RemoteFile>& manifest,
                          const std::string& manifestIdentity) {
    // The download in place is the one to go back to if it has passed its trial; one still on trial leaves the one
    // that it would have gone back to. Its record is kept first, as it is.
    if (!_committing) {
        _committing.emplace(
            Committing{.good = _good, .isKeepingGood = IsRecorded() && !_isRefused && !IsOnTrial() && !_files.empty()});
    }
    if (_committing->isKeepingGood) {
        if (!WriteRecord(budget, HeaderNow(), _files, _checked, GoodRecordPath())) {
            return false;
        }
        _committing->isKeepingGood = false;
        _committing->good = _generation;
    }
    const std::int64_t good = _committing->good;
    // From here on the new download is the one in place, and the last one serves nothing more.
    if (!WriteRecord(budget,
                     {.generation = _generation + 1, .manifest = manifestIdentity, .trialRuns = 1, .good = good},
                     manifest, _stagedChecked)) {
        return false;
    }
    _committing.reset();
    Unmount();
    ++_generation;
    SetFiles(manifest);
    _checked = std::exchange(_stagedChecked, {});
    _isRefused = false;
    _manifest = manifestIdentity;
    _trialRuns = 1;
    _good = good;
    _isTrialRunCounted = true;
    _staging.clear();
    Mount();
    return true;
}

bool ContentCache::DropTheRest(std::int64_t& budget) {
    // What goes is what is not kept: a download taken back, or put in place, while a drop is under way changes that.
    if (_dropping && (_dropping->kept != HeaderNow() || _dropping->hasFiles != !_files.empty())) {
        _dropping.reset();
    }
    if (!_dropping) {
        // Only a folder of the cache's own holds anything of it.
        if (!FileSystem::IsOwnFolder(_dataFolder, _folder)) {
            return true;
        }
        _dropping.emplace(Dropping{.kept = HeaderNow(), .hasFiles = !_files.empty()});
    }
    Dropping& dropping = *_dropping;
    for (;;) {
        if (dropping.entry == dropping.entries.size()) {
            // Listed again once all that was listed has gone: what was put in the label's folder meanwhile goes too.
            // Each name is walked once, so that what cannot be removed is left for the next start.
            dropping.entries.clear();
            dropping.entry = 0;
            try {
                for (const std::string& path : FileSystem::List(_folder)) {
                    if (!IsKept(path) && dropping.walked.insert(path).second) {
                        dropping.entries.push_back(path);
                    }
                }
            } catch (const IoError& error) {
                Log::Warning(error.what());
            }
            if (dropping.entries.empty()) {
                break;
            }
        }
        // A name at a time, each from the folder that the walk opened: a file that the download in place shares with
        // it moves its change time only, and a folder swapped for a link on the way is removed as a link.
        try {
            if (!dropping.walk) {
                dropping.walk.emplace(dropping.entries[dropping.entry], _dataFolder);
            }
            FileSystem::TreeRemoval& walk = *dropping.walk;
            while (const FileSystem::TreeRemoval::Entry* entry = walk.Next()) {
                if (budget <= 0) {
                    return false;
                }
                budget -= CostOfRemoving(*entry);
                if (entry->isLastName && entry->size > FreedPiece) {
                    walk.CutNext(FreedPiece);
                    continue;
                }
                const auto listed = entry->isFolder ? _listed.end() : _listed.find(entry->name);
                if (listed != _listed.end()) {
                    KeepChecksAcross(std::span(&_files[listed->second], 1), [&walk] { walk.RemoveNext(); });
                } else {
                    walk.RemoveNext();
                }
            }
        } catch (const IoError& error) {
            Log::Warning(error.what());
        }
        dropping.walk.reset();
        ++dropping.entry;
    }
    _dropping.reset();
    return true;
}

void ContentCache::DropStaging() {
    // Its files go with the rest, a few a frame; each that it kept from the last complete download keeps its check.
    _staging.clear();
    _stagedChecked.clear();
}

bool ContentCache::MayHideAChange(const Checked& checked) {
    return FileSystem::MayChangeUnseen(checked.stamp, checked.taken);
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
        if (_isDroppingLeftovers && DropTheRest(budget)) {
            _isDroppingLeftovers = false;
        }
        return !_isDroppingLeftovers;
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
                reading.header.isRefused = value.Next().kind == TokenKind::True;
            } else if (key == "generation") {
                reading.header.generation = ManifestReader::ReadInteger(value);
            } else if (key == "manifest") {
                reading.header.manifest = ManifestReader::Expect(value, TokenKind::String);
            } else if (key == "trial") {
                reading.header.trialRuns = std::max<std::int64_t>(0, ManifestReader::ReadInteger(value));
            } else if (key == "good") {
                reading.header.good = ManifestReader::ReadInteger(value);
            } else if (key == "refusals") {
                reading.refusals = ReadRefusalList<Refusal>(value);
            } else {
                value.SkipValue();
            }
        };
        const auto file = [&](JsonReader& value) {
            std::optional<FileSystem::FileStamp> stamp;
            std::optional<std::int64_t> taken;
            reading.files.push_back(RemoteFile::Read(value, [&](const std::string& key, JsonReader& member) {
                if (key == "stamp") {
                    stamp = ReadStamp(member, taken);
                } else {
                    member.SkipValue();
                }
            }));
            if (stamp) {
                // A record of a game that kept no such time has its own as the time of all its stamps.
                reading.checked.insert_or_assign(
                    reading.files.back().name,
                    Checked{
                        .sha256 = reading.files.back().sha256, .stamp = *stamp, .taken = taken.value_or(reading.time)});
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
        const Header& header = reading.header;
        if (header.generation > 0 && header.generation < std::numeric_limits<std::int32_t>::max()) {
            _generation = header.generation;
            SetFiles(std::move(reading.files));
            _checked = std::move(reading.checked);
            _isRefused = header.isRefused;
            _manifest = header.manifest;
            _trialRuns = header.trialRuns;
            _good = header.good > 0 && header.good < header.generation ? header.good : 0;
            _refusals = std::move(reading.refusals);
        }
    } catch (const Error&) {
        // A record that cannot be read counts as no download at all.
    }
    _reading.reset();
    _isRecordRead = true;
    // What a run that was killed midway through a download staged, possibly a large part of it, goes at the next one,
    // as does a download that a run ended before it had dropped: a few files a frame.
    _isDroppingLeftovers = _recordName == "manifest.json" &&
                           Services::Get<OpenedCaches>().labels.insert(_label).second &&
                           FileSystem::IsOwnFolder(_dataFolder, _folder);
    return ReadRecord(budget);
}

void ContentCache::WriteRecord(const Header& header, const std::vector<RemoteFile>& files,
                               const std::map<std::string, Checked, std::less<>>& stamps, const std::string& path) {
    _recording.reset();
    std::int64_t budget = std::numeric_limits<std::int64_t>::max();
    WriteRecord(budget, header, files, stamps, path);
}

bool ContentCache::ComposeRecord(std::unique_ptr<Recording>& recording, std::int64_t& budget, const Header& header,
                                 const std::vector<RemoteFile>& files,
                                 const std::map<std::string, Checked, std::less<>>& stamps) const {
    if (!recording) {
        recording = std::make_unique<Recording>();
        JsonWriter& record = recording->text;
        record.BeginObject();
        record.Name("generation");
        record.Value(header.generation);
        if (header.isRefused) {
            record.Name("refused");
            record.Value(true);
        }
        if (!header.manifest.empty()) {
            record.Name("manifest");
            record.Value(header.manifest);
        }
        if (header.trialRuns > 0) {
            record.Name("trial");
            record.Value(header.trialRuns);
        }
        if (header.good > 0) {
            record.Name("good");
            record.Value(header.good);
        }
        record.Name("files");
        record.BeginArray();
    }
    JsonWriter& record = recording->text;
    for (std::size_t& written = recording->written; written < files.size(); ++written) {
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
            WriteStamp(record, checked->second.stamp, checked->second.taken);
        }
        record.EndObject();
        budget -= RecordingCost;
    }
    return true;
}

std::string ContentCache::Closed(Recording& recording) const {
    // The refusals come after the files, so that a record made ready before a take-back need not know its reason.
    JsonWriter& record = recording.text;
    record.EndArray();
    if (!_refusals.empty()) {
        record.Name("refusals");
        record.BeginArray();
        for (const Refusal& refusal : _refusals) {
            record.BeginObject();
            record.Name("manifest");
            record.Value(refusal.manifest);
            record.Name("reason");
            record.Value(refusal.reason);
            record.EndObject();
        }
        record.EndArray();
    }
    record.EndObject();
    return record.Text();
}

bool ContentCache::WriteRecord(std::int64_t& budget, const Header& header, const std::vector<RemoteFile>& files,
                               const std::map<std::string, Checked, std::less<>>& stamps, const std::string& path) {
    if (!ComposeRecord(_recording, budget, header, files, stamps)) {
        return false;
    }
    const std::unique_ptr<Recording> recording = std::exchange(_recording, {});
    PutRecord(Closed(*recording), path);
    return true;
}

void ContentCache::PutRecord(const std::string& text, const std::string& path) {
    const std::string& target = path.empty() ? RecordPath() : path;
    // A folder in the record's place would keep every later download from being put in place.
    if (FileSystem::KindOf(target) == std::filesystem::file_type::directory) {
        FileSystem::DeleteDirectory(target, _dataFolder);
    }
    FileSystem::WriteAll(target, text);
    if (path.empty()) {
        _hasUnsavedStamps = false;
        ++_recordWrites;
    } else if (path == GoodRecordPath()) {
        ++_goodRecordWrites;
    }
}

bool ContentCache::Prepare(Prepared& prepared, std::int64_t& budget, const Header& header, const Listing& listing) {
    // Stamps noted since the record was written go into it first; until then it is made whole when it is written.
    if (listing.hasUnsavedStamps) {
        return true;
    }
    if (prepared.since != listing.writes || prepared.header != header) {
        prepared = {.text = nullptr, .header = header, .since = listing.writes};
    }
    return ComposeRecord(prepared.text, budget, header, listing.files, listing.stamps);
}

void ContentCache::PutPrepared(Prepared& prepared, const Header& header, const Listing& listing) {
    if (prepared.since != listing.writes || prepared.header != header || listing.hasUnsavedStamps) {
        prepared.text.reset();
    }
    std::int64_t whole = std::numeric_limits<std::int64_t>::max();
    ComposeRecord(prepared.text, whole, header, listing.files, listing.stamps);
    prepared.since = -1;
    // A record still being made, a few files a frame, would say what this one replaces.
    _recording.reset();
    const std::unique_ptr<Recording> recording = std::exchange(prepared.text, {});
    PutRecord(Closed(*recording), {});
}

bool ContentCache::IsKept(const std::string& path) const {
    const bool keepsGood = IsOnTrial() && _good > 0;
    // A download taken back for the shipped content keeps its number, but none of its files.
    return (path == FolderOf(_generation) && !_files.empty()) || path == RecordPath() ||
           (keepsGood && (path == FolderOf(_good) || path == GoodRecordPath()));
}

}

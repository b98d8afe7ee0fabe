#pragma once

#include "Engine/Base/Namespaces.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Json/JsonReader.h"
#include "Engine/Json/JsonWriter.h"
#include "Engine/Network/ManifestReader.h"
#include "Engine/Network/RemoteFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Kestrane::Engine {

/// The downloaded files of one label, under "content/LABEL" in the data folder. Each complete download has a folder
/// of its own there, named by a number, and the record "manifest.json" beside them lists its files, with the stamp of
/// each that matched when it was last read, and names that folder. Writing the record, whole or not at all, is what
/// puts a download in place, so a start after a crash finds the last complete download or the next one, never a mix.
/// While the download in place is on trial, the one that it replaced keeps its folder, and its record as "good.json",
/// to go back to. The record also keeps the manifests that the game took back, by their identity, with the reason.
/// Whatever else stands in "content/LABEL" is in the way, and no link on the way from the data folder is followed.
class ContentCache {
public:
    /// Reads the record; one that cannot be read counts as no download at all.
    explicit ContentCache(const std::string& label);
    struct Piecewise {};
    /// Only opens the record: `ReadRecord` reads it, a piece at a time. Until then the cache is as with no download.
    ContentCache(const std::string& label, Piecewise /*piecewise*/);

    /// Goes on reading the record, some `budget` bytes of it, and answers whether it has been read.
    bool ReadRecord(std::int64_t& budget);

    /// Whether a complete download has been recorded, even one of no files.
    bool IsRecorded() const { return _generation > 0; }
    /// The number of the last complete download; each one put in place counts up.
    std::int64_t Generation() const { return _generation; }
    /// The files of the last complete download, as its record lists them.
    const std::vector<RemoteFile>& Files() const { return _files; }
    /// Where the last complete download keeps a file that it lists just so, if that is a plain file: a link anywhere
    /// on the way is not taken.
    std::optional<std::string> PathOf(const RemoteFile& file) const;
    /// Whether the file at `path`, found there by `PathOf`, is as it was when it last matched `file`, by its stamp:
    /// then it need not be read again. A stamp whose change time is not before the time at which it was taken does not
    /// count, since a change within that tick of the file system's clock would not show in it.
    bool IsUnchanged(const RemoteFile& file, const std::string& path) const;
    /// Says that a file of the last complete download, or of the staged one while there is one, was read and matched
    /// `file`, with the stamp that it had when its reading began, taken at `taken` by the file system's clock; without
    /// a stamp, that it did not match.
    void NoteChecked(const RemoteFile& file, const std::optional<FileSystem::FileStamp>& stamp, std::int64_t taken);
    /// Writes the stamps noted since the record was last written into it, so that the next start need not read those
    /// files. A failure is only logged: the next start reads them again.
    void SaveStamps();
    /// The same, some `budget` bytes of the record's text at a time; answers whether it is done. The record is still
    /// written whole, once its text is.
    bool SaveStamps(std::int64_t& budget);
    /// Lets the last complete download hide the content that ships with the game, unless it has been refused.
    void Mount() const;
    /// Takes the last complete download out of the content tree again.
    void Unmount() const;
    /// Whether the last complete download was refused by a game that kept no word of its manifest: it stays out while
    /// the server offers the same files.
    bool IsRefused() const { return _isRefused; }

    /// A download put in place is on trial until the game says that it has run on it. Until then the download that it
    /// replaced, if that one had passed its own trial, is kept beside it, to go back to.
    bool IsOnTrial() const { return _trialRuns > 0; }
    /// Counts this run against the download on trial, unless it was put in place in this run, and answers how many
    /// runs have used it on trial, this one included.
    std::int64_t CountTrialRun();
    /// Makes ready, some `budget` bytes of it at a time, what `CountTrialRun` writes, and what `TakeBack` writes if it
    /// has a download to go back to, so that neither the frame that counts the run nor the one that takes the download
    /// back need; answers whether that is done.
    bool PrepareTrialRun(std::int64_t& budget);
    /// The game has run on the download on trial: it is the one to go back to from now on, and the one that it
    /// replaced goes.
    void Confirm();
    /// The same, some `budget` bytes of the record's text and of the files that go at a time; answers whether it is
    /// done. The record says that the download has passed as soon as it is written.
    bool Confirm(std::int64_t& budget);
    /// Makes ready, some `budget` bytes of it at a time, what `Confirm` writes, so that the frame in which the game
    /// has run on the download need not.
    void PrepareConfirm(std::int64_t& budget);
    /// Takes the last complete download out of use, in this run and every later one, as the game found that it breaks
    /// for `reason`: its manifest is refused, and the download that it replaced, if that passed its trial, is put back
    /// in use, else the content that ships with the game. Throws `IoError` if the record cannot be written. The refused
    /// download's files then go with `DropTheRest`, and the checks that that moves with `SaveStamps`.
    void TakeBack(const std::string& reason);
    /// Why the game took back a download of this manifest, if it did; see `ManifestIdentity`.
    std::optional<std::string> RefusalOf(const std::string& manifest) const;
    /// What tells one manifest from another, whatever becomes of the files that it lists.
    static std::string ManifestIdentity(std::string_view bytes);

    /// Empties a folder for the next download, in place of whatever stood there, and answers its path.
    const std::string& BeginStaging();
    const std::string& Staging() const { return _staging; }
    /// Where a file of the next download goes; its folders are made.
    std::string StagedPathOf(const std::string& name) const;
    /// Puts a file of the last complete download into the next one too, without copying it if the disk allows, and
    /// keeps its check.
    void Keep(const RemoteFile& file);
    /// Puts the staged download, of the files of `manifest` with the identity `manifestIdentity`, in place of the last
    /// one, on trial, some `budget` bytes of the record's text at a time, and answers whether it is in place; the
    /// record is still written whole. What else was there then goes with `DropTheRest`.
    bool Commit(std::int64_t& budget, const std::vector<RemoteFile>& manifest,
                const std::string& manifestIdentity = {});
    /// Goes on dropping everything in the label's folder but the record, the download in place and the one to go back
    /// to, as they are at each call, some `budget` bytes' worth of names at a time, and answers whether that is done.
    /// A file that the download in place shares with what goes keeps its check. No link is followed, not even one put
    /// in a folder's place between two calls.
    bool DropTheRest(std::int64_t& budget);
    /// Forgets the staged download, if any; the last complete one stays as it was. Its files then go with
    /// `DropTheRest`.
    void DropStaging();

private:
    /// What the record says beside its files.
    struct Header {
        std::int64_t generation = 0;
        std::string manifest;
        bool isRefused = false;
        std::int64_t trialRuns = 0;
        /// The generation of the download to go back to, kept beside the one on trial.
        std::int64_t good = 0;

        bool operator==(const Header&) const = default;
    };
    struct Refusal {
        std::string manifest;
        std::string reason;
    };
    /// The record's text while it is made, a few files at a time, up to the end of its files.
    struct Recording {
        JsonWriter text;
        std::size_t written = 0;
    };

    std::string FolderOf(std::int64_t generation) const;
    std::string RecordPath() const { return _folder + "/" + _recordName; }
    /// The record of the download to go back to, while another is on trial: the record that it had.
    std::string GoodRecordPath() const { return _folder + "/good.json"; }
    Header HeaderNow() const {
        return {.generation = _generation,
                .manifest = _manifest,
                .isRefused = _isRefused,
                .trialRuns = _trialRuns,
                .good = _good};
    }
    /// What the record says once the download on trial has passed.
    Header PassedHeader() const;
    void SetFiles(std::vector<RemoteFile> files);
    /// Runs `change`, which only gives `files` of the last complete download more names or fewer, and keeps the
    /// check of each that stayed as it was checked: a name more or fewer moves only its change time. Only those files
    /// are looked at, so that keeping thousands of files one by one takes as long as looking at each once.
    template <typename Change>
    void KeepChecksAcross(std::span<const RemoteFile> files, Change change);
    struct Checked {
        std::string sha256;
        FileSystem::FileStamp stamp;
        /// When the stamp was taken, by the file system's clock.
        std::int64_t taken = 0;
    };
    /// Whether a file with this stamp may have changed since, within the same tick, and still show it.
    static bool MayHideAChange(const Checked& checked);
    void WriteRecord(const Header& header, const std::vector<RemoteFile>& files,
                     const std::map<std::string, Checked, std::less<>>& stamps, const std::string& path = {});
    /// Goes on with the record's text, some `budget` bytes of it, and writes it once it is whole to `path`, else to the
    /// record; answers whether it has been written.
    bool WriteRecord(std::int64_t& budget, const Header& header, const std::vector<RemoteFile>& files,
                     const std::map<std::string, Checked, std::less<>>& stamps, const std::string& path = {});
    /// Goes on with the text of a record, some `budget` bytes of it, and answers whether it has all its files.
    bool ComposeRecord(std::unique_ptr<Recording>& recording, std::int64_t& budget, const Header& header,
                       const std::vector<RemoteFile>& files,
                       const std::map<std::string, Checked, std::less<>>& stamps) const;
    /// The text of a record that has all its files, closed with what the record says after them: the refusals.
    std::string Closed(Recording& recording) const;
    /// Writes the record's text whole to `path`, else to the record.
    void PutRecord(const std::string& text, const std::string& path);
    /// A record's text made ready over the frames before the one that writes it, what it says beside its files, and
    /// the writes of the record that its files came from, that it was begun after: a later write, or a stamp noted
    /// since, makes it out of date.
    struct Prepared {
        std::unique_ptr<Recording> text;
        Header header;
        std::int64_t since = -1;
    };
    /// The files that a record made ready lists, with their stamps, and what tells whether they have changed since:
    /// the writes of the record that they came from, and stamps noted and not yet written there.
    struct Listing {
        const std::vector<RemoteFile>& files;
        const std::map<std::string, Checked, std::less<>>& stamps;
        std::int64_t writes = 0;
        bool hasUnsavedStamps = false;
    };
    /// The files of the download in place, as its record lists them.
    Listing InPlace() const {
        return {.files = _files, .stamps = _checked, .writes = _recordWrites, .hasUnsavedStamps = _hasUnsavedStamps};
    }
    /// Goes on making ready the record that says `header` and lists `listing`, some `budget` bytes of it, and answers
    /// whether it is whole.
    bool Prepare(Prepared& prepared, std::int64_t& budget, const Header& header, const Listing& listing);
    /// Writes the record that says `header` and lists `listing`: from `prepared` if that is up to date, else made whole
    /// in this frame.
    void PutPrepared(Prepared& prepared, const Header& header, const Listing& listing);
    /// The record of the download to go back to, to be read, as a cache of its own.
    std::unique_ptr<ContentCache> OpenGoodRecord() const;
    /// Whether `good`, read, is the download to go back to.
    bool IsToGoBackTo(const ContentCache& good) const;
    /// What the record says once the download on trial has been taken back for `good`.
    Header GoneBackHeader(const ContentCache& good) const;
    /// Whether `path`, in the label's folder, stays when the rest goes.
    bool IsKept(const std::string& path) const;

    std::string _dataFolder;
    std::string _folder;
    std::int64_t _generation = 0;
    std::vector<RemoteFile> _files;
    /// Where `_files` lists each name.
    std::map<std::string, std::size_t, std::less<>> _listed;
    /// The stamps of the files that matched, by name, for the record.
    std::map<std::string, Checked, std::less<>> _checked;
    /// The same for the staged download.
    std::map<std::string, Checked, std::less<>> _stagedChecked;
    bool _hasUnsavedStamps = false;
    bool _isRefused = false;
    std::string _manifest;
    std::int64_t _trialRuns = 0;
    std::int64_t _good = 0;
    bool _isConfirming = false;
    /// Whether this run has been counted against the download on trial.
    bool _isTrialRunCounted = false;
    std::vector<Refusal> _refusals;
    std::string _recordName = "manifest.json";
    std::string _staging;
    /// What has been read so far of the record, while it is read.
    struct Reading {
        ManifestReader reader;
        std::int64_t time = 0;
        std::vector<RemoteFile> files;
        std::map<std::string, Checked, std::less<>> checked;
        Header header;
        std::vector<Refusal> refusals;
        /// Whether the files have all been read, and are listed next.
        bool isListing = false;
    };
    std::optional<Reading> _reading;
    std::unique_ptr<Recording> _recording;
    /// What `Confirm` is to write, made ready while the download is on trial, and what `CountTrialRun` is to write,
    /// made ready as the download goes into use.
    Prepared _passing;
    Prepared _counting;
    /// What `TakeBack` goes back to, read from its record while the download in place is on trial, as that goes into
    /// use, and the record that takes the download back, made ready from it, but for the reason; and the writes of the
    /// record to go back to, in this run, when its reading began.
    struct GoingBack {
        std::unique_ptr<ContentCache> good;
        std::int64_t since = 0;
        Prepared record;
    };
    std::optional<GoingBack> _goingBack;
    std::int64_t _recordWrites = 0;
    std::int64_t _goodRecordWrites = 0;
    bool _isDroppingLeftovers = false;
    /// What a download put in place over a few frames has done so far: which download it goes back to, and whether
    /// the record of that one is still to be kept.
    struct Committing {
        std::int64_t good = 0;
        bool isKeepingGood = false;
    };
    std::optional<Committing> _committing;
    /// What goes of the label's folder, while it is dropped a few names at a time: what the cache kept when that was
    /// listed, the entries listed, and the walk through the one at hand.
    struct Dropping {
        Header kept;
        bool hasFiles = false;
        std::vector<std::string> entries;
        std::size_t entry = 0;
        /// Every entry listed in this drop.
        std::set<std::string, std::less<>> walked;
        std::optional<FileSystem::TreeRemoval> walk;
    };
    std::optional<Dropping> _dropping;
    bool _isRecordRead = false;
    std::string _label;
};

}

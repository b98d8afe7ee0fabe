#pragma once

#include "Engine/Files/FileDigest.h"
#include "Engine/Network/ContentCache.h"
#include "Engine/Network/HttpRequest.h"

#include <functional>
#include <map>
#include <optional>

namespace Kestrane::Engine {

/// Brings one label's content from the application's content address: its manifest "URL/LABEL.json", then each
/// "URL/LABEL/NAME" that the cache lacks. Without an address the content ships with the game, and there is nothing to
/// do. The cache changes only once every file has arrived and matches its digest. A download that fails, for whatever
/// reason, leaves the cache as it was and puts the last complete download into use, as a phone keeps what it has.
///
/// Files go to the disk as they arrive, and digests are taken a piece a frame, so neither memory nor any one frame
/// grows with the size of a file.
class ContentDownload final : public AsyncOperation {
public:
    /// Goes on reading a label's files, each whole under its folder by its name, as the game will read them as
    /// content, some `budget` bytes' worth, and answers whether all have been read. Throws an `Error` that names the
    /// first one that fails and says why.
    using CheckStep = std::function<bool(std::int64_t& budget)>;
    /// Begins that reading of the files `names` under `folder`: only the game knows its kinds of content.
    using Check = std::function<CheckStep(const std::string& folder, const std::vector<std::string>& names)>;

    /// Only reads the manifest and finds out the `Size`. It puts nothing into use and keeps the cache's download as it
    /// is; only what a run that was killed midway through a download had staged is removed, at the first query of a
    /// run.
    /// A manifest that lists one of `fixedNames`, files that the game has read already and cannot read again, is
    /// refused.
    static std::shared_ptr<ContentDownload> Measure(std::string label, std::vector<std::string> fixedNames = {});
    /// Measures and goes on at once. A label whose files fail `check` fails the download and is not put into use.
    static std::shared_ptr<ContentDownload> Start(std::string label, Check check = {},
                                                  std::vector<std::string> fixedNames = {});

    /// Goes on from this finished size query, with the manifest that it read: the one way that a label is put into
    /// use. A new manifest passes `check` first, even with nothing to fetch. After a query that failed, it asks the
    /// server nothing more, puts the last complete download into use if it is whole, and fails for the same reason.
    /// The query hands what it found over, so it goes on to one download only.
    std::shared_ptr<ContentDownload> Fetch(Check check);

    /// The bytes that are missing; 0 until the manifest has been read.
    std::int64_t Size() const { return _size; }
    /// Whether the label's last complete download is in the content tree now, as this download left it.
    bool IsInUse() const { return _isInUse; }
    /// The label's cache, as this download left it: the game says through it whether it has run on a download on
    /// trial. Null without a content address.
    ContentCache* Cache() { return _cache ? &*_cache : nullptr; }
    float Progress() const override;

private:
    using Files = std::map<std::string, RemoteFile, std::less<>>;
    enum class Stage {
        CheckingCache,
        ReadingManifest,
        Keeping,
        Fetching,
        CheckingFetched,
        CheckingContent,
        Committing,
        SavingStampsAndMounting
    };

    static std::shared_ptr<ContentDownload> Begin(std::string label, bool isMeasuring, Check check,
                                                  std::vector<std::string> fixedNames);

    /// Runs once a frame until it is done, and once more as it begins. Below, `budget` is what is left of the bytes
    /// that the frame may read, whichever step reads them.
    void Step();
    void CheckCache(std::int64_t& budget);
    /// Goes on making the manifest's bytes UTF-8, as `Utf8::FromBytes` does, and answers whether that is done.
    bool DecodeManifest(std::int64_t& budget);
    /// Goes on with the digest of the file at `path`: whether it is `file`, once that is known.
    std::optional<bool> Verify(const RemoteFile& file, const std::string& path, std::int64_t& budget);
    /// Goes on once the manifest has been read.
    void OnManifest();
    /// What follows the manifest: the cache as it is, or the download of a new one.
    void Proceed();
    /// Why the missing bytes cannot be fetched, if the data folder's disk cannot hold them and still leave room for
    /// the saves.
    std::optional<std::string> LackOfRoom() const;
    /// Goes on putting the cache's undamaged files that the manifest lists into the staged download, a few a frame.
    void KeepIntact(std::int64_t& budget);
    void FetchNextOrFinish();
    /// Puts the last complete download into use, once the record has what the check learned of its files, and then
    /// ends: it fails with `failure`, if there is one.
    void UseCacheAndEnd(std::optional<std::string> failure);
    void SaveStampsAndMount(std::int64_t& budget);
    void CheckFetched(std::int64_t& budget);
    /// Goes on with the game's check of the staged files.
    void CheckContent(std::int64_t& budget);
    /// Goes on putting the staged download in place, and the one before it out of the way.
    void Commit(std::int64_t& budget);
    /// Keeps the cache as it was and puts the last complete download into use, if it is whole.
    void Abandon(const std::string& message);
    void End();
    /// Where the content address keeps `name`.
    static std::string Url(const std::string& name);
    /// The running request once it has a complete answer, or null while it runs; throws if it got none.
    std::shared_ptr<HttpRequest> Answered();

    std::string _label;
    bool _isMeasuring = false;
    Check _check;
    CheckStep _checking;
    std::vector<std::string> _fixedNames;
    std::optional<ContentCache> _cache;
    Stage _stage = Stage::CheckingCache;
    /// The frame that the last step read in, and what is left of its bytes.
    std::optional<int> _stepFrame;
    std::int64_t _frameBudget = 0;
    /// The files of the last complete download that were found undamaged, by name, and whether all of them were.
    std::shared_ptr<Files> _intact = std::make_shared<Files>();
    bool _isCacheIntact = true;
    std::size_t _checked = 0;
    std::optional<FileDigest> _digest;
    /// The manifest as it came, while it is made UTF-8 a piece a frame: how much of it, and into what.
    std::optional<std::string> _manifestBytes;
    std::size_t _decodedBytes = 0;
    std::string _manifestUtf8;
    /// The manifest's text while it is read, a few files a frame.
    std::optional<ManifestReader> _manifestText;
    std::vector<RemoteFile> _manifest;
    std::string _manifestIdentity;
    /// Why the manifest stays out of use, if the game took it back before.
    std::optional<std::string> _refusal;
    std::vector<RemoteFile> _missing;
    /// How many of the manifest's files have been looked at to be kept.
    std::size_t _kept = 0;
    std::size_t _fetched = 0;
    std::int64_t _size = 0;
    std::int64_t _arrivedBytes = 0;
    bool _isInUse = false;
    /// Whether the staged download has been put in place.
    bool _isCommitted = false;
    bool _isFetchedFrom = false;
    std::optional<std::string> _failure;
    std::string _requestedName;
    std::shared_ptr<HttpRequest> _request;
};

}

#include "Engine/Network/ContentDownload.h"

#include "Engine/Application/Application.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Services.h"
#include "Engine/Strings/Format.h"
#include "Engine/Strings/Strings.h"
#include "Engine/Strings/Utf8.h"
#include "Engine/Time/FrameTime.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>

namespace Kestrane::Engine {
namespace {

/// How much of the files one frame reads to check their digests: some 20 ms of work on a desktop, and well under the
/// longest frame a player would notice on a slow phone.
constexpr std::int64_t CheckedBytesPerFrame = 4 << 20;
/// What opening a file costs a frame, in bytes read, so that a cache of many small files also spreads over frames.
constexpr std::int64_t OpeningCost = 64 << 10;
/// What finding a file and its stamp costs a frame, in bytes read: a cache of thousands of unchanged files, which need
/// not be read, still spreads over a few frames.
constexpr std::int64_t StampCost = 16 << 10;
/// What keeping a file of the cache in the next download costs a frame, in bytes read: it is found, given a second name
/// and stamped, so a label of thousands of files keeps a few hundred a frame.
constexpr std::int64_t KeepingCost = 16 << 10;
/// What sending a request costs a frame, in bytes read: the first one of a run starts the network, some 15 ms of work.
constexpr std::int64_t RequestCost = 2 << 20;
/// What reading JSON costs a frame, for each byte of its text, in bytes read: taking it apart into tokens is much
/// slower than taking a digest.
constexpr std::int64_t ParsingCost = 16;
/// The longest manifest taken: thousands of files. However long, it comes whole within the request limits' start
/// time or not at all, since the start screen waits for it.
constexpr std::int64_t ManifestMaxBytes = 1 << 20;
/// What a download leaves free on the data folder's disk, so that the saves can still be written.
constexpr std::int64_t RoomForSaves = std::int64_t{64} << 20;

/// What the last check of each label's cache in this run found, so that the download which follows a size query does
/// not read the whole cache again. A download put in place counts the cache's generation up, and so is checked anew.
struct CheckedCaches {
    struct Finding {
        std::int64_t generation = 0;
        std::shared_ptr<std::map<std::string, RemoteFile, std::less<>>> intact;
        bool isIntact = true;
    };

    std::map<std::string, Finding> byLabel;
};

bool IsListedIn(const std::map<std::string, RemoteFile, std::less<>>& files, const RemoteFile& file) {
    const auto listed = files.find(file.name);
    return listed != files.end() && listed->second == file;
}

/// Runs `read` with what is left of `budget` in bytes of JSON text, and takes from it what `read` used.
template <typename Read>
bool ReadTextWithin(std::int64_t& budget, Read read) {
    const std::int64_t given = std::max<std::int64_t>(budget / ParsingCost, 1);
    std::int64_t text = given;
    const bool isDone = read(text);
    budget -= (given - text) * ParsingCost;
    return isDone;
}

}

std::shared_ptr<ContentDownload> ContentDownload::Measure(std::string label, std::vector<std::string> fixedNames) {
    return Begin(std::move(label), true, {}, std::move(fixedNames));
}

std::shared_ptr<ContentDownload> ContentDownload::Start(std::string label, Check check,
                                                        std::vector<std::string> fixedNames) {
    return Begin(std::move(label), false, std::move(check), std::move(fixedNames));
}

std::shared_ptr<ContentDownload> ContentDownload::Fetch(Check check) {
    if (!IsDone()) {
        throw InvalidOperationError("A download goes on only from a size query that has ended.");
    }
    if (_isFetchedFrom) {
        throw InvalidOperationError("A size query goes on to one download only.");
    }
    _isFetchedFrom = true;
    // What the query found of thousands of files is handed over, not copied, which would take a long frame.
    auto download = std::make_shared<ContentDownload>();
    download->_label = _label;
    download->_check = std::move(check);
    download->_fixedNames = std::move(_fixedNames);
    download->_cache = std::exchange(_cache, std::nullopt);
    download->_stage = _stage;
    download->_intact = std::move(_intact);
    download->_isCacheIntact = _isCacheIntact;
    download->_manifest = std::move(_manifest);
    download->_manifestIdentity = std::move(_manifestIdentity);
    download->_refusal = std::move(_refusal);
    download->_missing = std::move(_missing);
    download->_size = _size;
    download->_requestedName = _requestedName;
    if (Status() == OperationStatus::Failed) {
        if (download->_cache) {
            download->Abandon(ErrorMessage());
        } else {
            download->Fail(ErrorMessage());
        }
    } else if (!download->_cache) {
        download->Succeed();
    } else {
        Application::On(FramePhase::Loading) += {download, &ContentDownload::Step};
        try {
            download->Proceed();
        } catch (const std::exception& error) {
            download->Abandon(Format("The download stopped at '{0}': {1}", download->_requestedName, error.what()));
        }
    }
    return download;
}

float ContentDownload::Progress() const {
    if (_size == 0) {
        return AsyncOperation::Progress();
    }
    const std::int64_t arriving = _request && _stage == Stage::Fetching ? _request->ReceivedBytes() : 0;
    return static_cast<float>(_arrivedBytes + arriving) / static_cast<float>(_size);
}

std::shared_ptr<ContentDownload> ContentDownload::Begin(std::string label, bool isMeasuring, Check check,
                                                        std::vector<std::string> fixedNames) {
    auto download = std::make_shared<ContentDownload>();
    download->_label = std::move(label);
    download->_isMeasuring = isMeasuring;
    download->_check = std::move(check);
    download->_fixedNames = std::move(fixedNames);
    if (Application::Settings().contentUrl.empty()) {
        download->Succeed();
    } else if (!RemoteFile::IsSafeName(download->_label)) {
        download->Fail(Format("'{0}' is not a valid label.", download->_label));
    } else {
        download->_requestedName = download->_label + ".json";
        try {
            download->_cache.emplace(download->_label, ContentCache::Piecewise{});
        } catch (const std::exception& error) {
            download->Fail(Format("The download stopped at '{0}': {1}", download->_requestedName, error.what()));
            return download;
        }
        // The frames that it runs in keep it alive, whether or not the caller still holds it.
        Application::On(FramePhase::Loading) += {download, &ContentDownload::Step};
        download->Step();
    }
    return download;
}

void ContentDownload::Step() {
    try {
        // A download begun early in a frame, as the start screen begins one, takes its first step then and the frame's
        // own step after it: the two share the frame's bytes.
        if (_stepFrame != FrameTime::FrameCount()) {
            _stepFrame = FrameTime::FrameCount();
            _frameBudget = CheckedBytesPerFrame;
        } else if (_frameBudget <= 0) {
            return;
        }
        std::int64_t& budget = _frameBudget;
        switch (_stage) {
            case Stage::CheckingCache: CheckCache(budget); break;
            case Stage::ReadingManifest:
                if (const std::shared_ptr<HttpRequest> request =
                        _manifestBytes || _manifestText ? nullptr : Answered()) {
                    _manifestBytes = request->Body();
                    _manifestIdentity = ContentCache::ManifestIdentity(*_manifestBytes);
                }
                if (_manifestBytes &&
                    ReadTextWithin(budget, [this](std::int64_t& text) { return DecodeManifest(text); })) {
                    _manifestText.emplace(std::exchange(_manifestUtf8, {}));
                    _manifestBytes.reset();
                    _decodedBytes = 0;
                }
                if (_manifestText && ReadTextWithin(budget, [this](std::int64_t& text) {
                        return _manifestText->Read(
                            text, [](const std::string&, JsonReader& value) { value.SkipValue(); },
                            [this](JsonReader& file) { _manifest.push_back(RemoteFile::Read(file)); });
                    })) {
                    _manifestText.reset();
                    OnManifest();
                }
                break;
            case Stage::Keeping: KeepIntact(budget); break;
            case Stage::Fetching:
                if (Answered()) {
                    _arrivedBytes += _missing[_fetched].size;
                    _stage = Stage::CheckingFetched;
                    CheckFetched(budget);
                }
                break;
            case Stage::CheckingFetched: CheckFetched(budget); break;
            case Stage::CheckingContent: CheckContent(budget); break;
            case Stage::Committing: Commit(budget); break;
            case Stage::SavingStampsAndMounting: SaveStampsAndMount(budget); break;
        }
    } catch (const std::exception& error) {
        Abandon(Format("The download stopped at '{0}': {1}", _requestedName, error.what()));
    }
}

void ContentDownload::CheckCache(std::int64_t& budget) {
    if (!ReadTextWithin(budget, [this](std::int64_t& text) { return _cache->ReadRecord(text); })) {
        return;
    }
    auto& findings = Services::Get<CheckedCaches>().byLabel;
    if (const auto found = findings.find(_label);
        _checked == 0 && found != findings.end() && found->second.generation == _cache->Generation()) {
        // Shared, not copied: a check that has ended changes it no more.
        _intact = found->second.intact;
        _isCacheIntact = found->second.isIntact;
        _checked = _cache->Files().size();
    }
    const std::vector<RemoteFile>& files = _cache->Files();
    while (_checked < files.size()) {
        if (budget <= 0) {
            return;
        }
        const RemoteFile& file = files[_checked];
        std::optional<bool> matches;
        if (const std::optional<std::string> path = _cache->PathOf(file); !path) {
            matches = false;
        } else if (!_digest && _cache->IsUnchanged(file, *path)) {
            budget -= StampCost;
            matches = true;
        } else {
            try {
                matches = Verify(file, *path, budget);
            } catch (const IoError&) {
                // A file that cannot be read is as good as missing.
                _digest.reset();
                matches = false;
            }
        }
        if (!matches) {
            return;
        }
        if (*matches) {
            _intact->emplace(file.name, file);
        } else {
            _isCacheIntact = false;
            _cache->NoteChecked(file, std::nullopt, 0);
        }
        ++_checked;
    }
    // A frame that has done much of the check leaves the request to the next one.
    if (budget < RequestCost) {
        return;
    }
    findings[_label] = {.generation = _cache->Generation(), .intact = _intact, .isIntact = _isCacheIntact};
    _stage = Stage::ReadingManifest;
    _requestedName = _label + ".json";
    _request = HttpRequest::GetWithinStartTime(Url(_requestedName), ManifestMaxBytes);
}

bool ContentDownload::DecodeManifest(std::int64_t& budget) {
    using namespace std::string_view_literals;
    const std::string_view bytes = *_manifestBytes;
    if (_decodedBytes == 0) {
        // Text of two or four bytes a character is rare enough to be made UTF-8 whole.
        if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes.starts_with("\0\0\xFE\xFF"sv)) {
            _manifestUtf8 = Utf8::FromBytes(bytes);
            _decodedBytes = bytes.size();
            budget -= std::ssize(bytes);
            return true;
        }
        _decodedBytes = bytes.starts_with(Utf8::ByteOrderMark) ? Utf8::ByteOrderMark.size() : 0;
    }
    while (budget > 0 && _decodedBytes < bytes.size()) {
        // A piece ends before a byte below 0x80, which is a character of its own and never part of another: the
        // pieces read as the whole text would.
        std::size_t end = std::min<std::size_t>(bytes.size(), _decodedBytes + static_cast<std::size_t>(budget));
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x80) {
            ++end;
        }
        _manifestUtf8 += Utf8::Encode(Utf8::Decode(bytes.substr(_decodedBytes, end - _decodedBytes)));
        budget -= static_cast<std::int64_t>(end - _decodedBytes);
        _decodedBytes = end;
    }
    return _decodedBytes == bytes.size();
}

std::optional<bool> ContentDownload::Verify(const RemoteFile& file, const std::string& path, std::int64_t& budget) {
    if (budget <= 0) {
        return std::nullopt;
    }
    if (!_digest) {
        _digest.emplace(path);
        budget -= OpeningCost;
    }
    // One byte past the listed size is enough to tell that a file is too long.
    const std::int64_t left = file.size - _digest->Size();
    budget -= _digest->Read(budget > left ? left + 1 : budget);
    if (_digest->Size() > file.size) {
        _digest.reset();
        return false;
    }
    if (!_digest->IsDone()) {
        return std::nullopt;
    }
    const bool matches = file.Matches(_digest->Size(), _digest->Sha256());
    _cache->NoteChecked(file, matches ? std::optional(_digest->Stamp()) : std::nullopt, _digest->Taken());
    _digest.reset();
    return matches;
}

void ContentDownload::OnManifest() {
    // Before anything is measured or fetched: a bad name would otherwise surface halfway, or never.
    RemoteFile::CheckNames(_manifest);
    if (const std::optional<std::string> refusal = _cache->RefusalOf(_manifestIdentity)) {
        // Whatever the cache still holds of it, nothing of it is fetched or used again.
        _refusal = Format("This manifest of '{0}' stays out of use, as the game took it back: {1}", _label, *refusal);
        if (_isMeasuring) {
            End();
            Succeed();
        } else {
            Proceed();
        }
        return;
    }
    for (const RemoteFile& file : _manifest) {
        if (std::ranges::find(_fixedNames, file.name) != _fixedNames.end()) {
            throw FormatError(
                Format("'{0}' cannot come from a download: the game has read it before any download.", file.name));
        }
        if (!IsListedIn(*_intact, file)) {
            if (file.size > std::numeric_limits<std::int64_t>::max() - _size) {
                throw FormatError("The manifest's sizes add up to more than any disk holds.");
            }
            _missing.push_back(file);
            _size += file.size;
        }
    }
    if (_isMeasuring) {
        End();
        Succeed();
        return;
    }
    Proceed();
}

void ContentDownload::Proceed() {
    if (_refusal) {
        Abandon(*_refusal);
        return;
    }
    // Every file of the manifest is one of the cache's, just as listed there, and no name is listed twice in either:
    // the two are the same files if they are as many.
    if (_missing.empty() && _cache->IsRecorded() && _manifest.size() == _cache->Files().size()) {
        // The download in place is the one that the server offers: it passed the check when it was put in place, and
        // if the game has refused it since, it stays out.
        UseCacheAndEnd(std::nullopt);
        return;
    }
    if (const std::optional<std::string> lack = LackOfRoom()) {
        Abandon(*lack);
        return;
    }
    _cache->BeginStaging();
    _stage = Stage::Keeping;
    _kept = 0;
}

void ContentDownload::KeepIntact(std::int64_t& budget) {
    for (; _kept < _manifest.size(); ++_kept) {
        if (budget <= 0) {
            return;
        }
        if (const RemoteFile& file = _manifest[_kept]; IsListedIn(*_intact, file)) {
            _cache->Keep(file);
            budget -= KeepingCost;
        }
    }
    FetchNextOrFinish();
}

std::optional<std::string> ContentDownload::LackOfRoom() const {
    std::int64_t available = 0;
    try {
        available = FileSystem::FreeSpace(Application::Settings().dataFolder);
    } catch (const IoError&) {
        // Writing the files will tell.
        return std::nullopt;
    }
    if (_size > 0 && _size > available - RoomForSaves) {
        return Format("'{0}' needs {1} bytes, and the disk has {2} free, of which {3} stay for the saves.", _label,
                      _size, available, RoomForSaves);
    }
    return std::nullopt;
}

void ContentDownload::FetchNextOrFinish() {
    if (_fetched < _missing.size()) {
        const RemoteFile& file = _missing[_fetched];
        _stage = Stage::Fetching;
        _requestedName = _label + "/" + file.name;
        _request = HttpRequest::Download(Url(_requestedName), _cache->StagedPathOf(file.name), file.size);
        return;
    }
    std::vector<std::string> names;
    names.reserve(_manifest.size());
    for (const RemoteFile& file : _manifest) {
        names.push_back(file.name);
    }
    _stage = Stage::CheckingContent;
    if (_check) {
        try {
            _checking = _check(_cache->Staging(), names);
        } catch (const std::exception& error) {
            Abandon(Format("The downloaded files of '{0}' cannot be used: {1}", _label, error.what()));
        }
    }
}

void ContentDownload::CheckContent(std::int64_t& budget) {
    try {
        if (_checking && !ReadTextWithin(budget, [this](std::int64_t& text) { return _checking(text); })) {
            return;
        }
    } catch (const std::exception& error) {
        _checking = {};
        Abandon(Format("The downloaded files of '{0}' cannot be used: {1}", _label, error.what()));
        return;
    }
    _checking = {};
    _stage = Stage::Committing;
}

void ContentDownload::Commit(std::int64_t& budget) {
    if (!_isCommitted) {
        _isCommitted = ReadTextWithin(
            budget, [this](std::int64_t& text) { return _cache->Commit(text, _manifest, _manifestIdentity); });
    }
    if (_isCommitted && ReadTextWithin(budget, [this](std::int64_t& text) { return _cache->DropTheRest(text); })) {
        UseCacheAndEnd(std::nullopt);
    }
}

void ContentDownload::CheckFetched(std::int64_t& budget) {
    const RemoteFile& file = _missing[_fetched];
    const std::optional<bool> matches = Verify(file, _cache->StagedPathOf(file.name), budget);
    if (!matches) {
        return;
    }
    if (!*matches) {
        throw IoError("It does not match its digest.");
    }
    ++_fetched;
    FetchNextOrFinish();
}

void ContentDownload::Abandon(const std::string& message) {
    _request.reset();
    _digest.reset();
    // Neither of these may keep the download from failing. The staged files go as the last complete download is put
    // into use, a few a frame; what is left of them is in the way of the next download, which clears it.
    const auto tryTo = [this](auto action) {
        try {
            (*_cache.*action)();
        } catch (const std::exception& error) {
            Log::Warning(error.what());
        }
    };
    tryTo(&ContentCache::DropStaging);
    // A size query changes nothing; the download that follows it falls back.
    if (!_isMeasuring && _stage != Stage::CheckingCache && _stage != Stage::SavingStampsAndMounting && _isCacheIntact) {
        UseCacheAndEnd(message);
        return;
    }
    End();
    Fail(message);
}

void ContentDownload::UseCacheAndEnd(std::optional<std::string> failure) {
    _failure = std::move(failure);
    _stage = Stage::SavingStampsAndMounting;
    // It goes on in the frames that follow, if the record takes more than what is left of this one.
    End();
    Application::On(FramePhase::Loading) += {Shared(this), &ContentDownload::Step};
    std::int64_t budget = 0;
    SaveStampsAndMount(budget);
}

void ContentDownload::SaveStampsAndMount(std::int64_t& budget) {
    // A download that was given up leaves what it had staged. What the check learned of the files goes into the record
    // as the label goes into use, never at a size query. A label on trial has the record that counts this run made
    // ready, for the game to write before it reads anything of the label.
    if (!ReadTextWithin(budget, [this](std::int64_t& text) { return _cache->DropTheRest(text); }) ||
        !ReadTextWithin(budget, [this](std::int64_t& text) { return _cache->SaveStamps(text); }) ||
        !ReadTextWithin(budget, [this](std::int64_t& text) { return _cache->PrepareTrialRun(text); })) {
        return;
    }
    End();
    if (!_failure) {
        _cache->Mount();
        _isInUse = _cache->IsRecorded() && !_cache->IsRefused();
        Succeed();
        return;
    }
    try {
        _cache->Mount();
        _isInUse = _cache->IsRecorded() && !_cache->IsRefused();
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
    Fail(*_failure);
}

void ContentDownload::End() {
    Application::On(FramePhase::Loading) -= {Shared(this), &ContentDownload::Step};
}

std::string ContentDownload::Url(const std::string& name) {
    const std::string& base = Application::Settings().contentUrl;
    return base + (base.ends_with('/') ? "" : "/") + Strings::Replace(HttpRequest::Escape(name), "%2F", "/");
}

std::shared_ptr<HttpRequest> ContentDownload::Answered() {
    constexpr int Ok = 200;
    if (!_request->IsDone()) {
        return nullptr;
    }
    std::shared_ptr<HttpRequest> request = std::exchange(_request, {});
    if (request->StatusCode() != Ok && request->StatusCode() != 0) {
        throw IoError(Format("The server answered {0}.", request->StatusCode()));
    }
    if (request->Status() == OperationStatus::Failed) {
        throw IoError(request->ErrorMessage());
    }
    return request;
}

}

#include "Engine/Network/HttpRequest.h"

#include "Engine/Application/Application.h"
#include "Engine/Base/Services.h"
#include "Engine/Collections/OrderedMap.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Strings/Format.h"
#include "Engine/Strings/Strings.h"
#include "Engine/Strings/Utf8.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <deque>

namespace Kestrane::Engine {
namespace {

/// The transfer library, opened at the first request rather than with the game: it brings some thirty libraries of its
/// own, which would slow every start, and most runs download nothing.
struct Curl {
    Curl() { global_init(CURL_GLOBAL_DEFAULT); }

    static void* Open() {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            throw IoError(std::string("The transfer library cannot be opened: ") + dlerror());
        }
        return library;
    }

    template <class F>
    F Find(const char* name) const {
        void* found = dlsym(library, name);
        if (!found) {
            throw IoError(std::string("The transfer library has no ") + name);
        }
        return reinterpret_cast<F>(found);  // NOLINT: a symbol of a library opened at run time
    }

    void* library = Open();
#define KESTRANE_CURL_FUNCTION(name) decltype(&curl_##name) name = Find<decltype(&curl_##name)>("curl_" #name)
    KESTRANE_CURL_FUNCTION(global_init);
    KESTRANE_CURL_FUNCTION(easy_init);
    KESTRANE_CURL_FUNCTION(easy_setopt);
    KESTRANE_CURL_FUNCTION(easy_getinfo);
    KESTRANE_CURL_FUNCTION(easy_cleanup);
    KESTRANE_CURL_FUNCTION(easy_strerror);
    KESTRANE_CURL_FUNCTION(easy_escape);
    KESTRANE_CURL_FUNCTION(easy_pause);
    KESTRANE_CURL_FUNCTION(free);
    KESTRANE_CURL_FUNCTION(multi_init);
    KESTRANE_CURL_FUNCTION(multi_add_handle);
    KESTRANE_CURL_FUNCTION(multi_remove_handle);
    KESTRANE_CURL_FUNCTION(multi_poll);
    KESTRANE_CURL_FUNCTION(multi_perform);
    KESTRANE_CURL_FUNCTION(multi_info_read);
    KESTRANE_CURL_FUNCTION(multi_cleanup);
#undef KESTRANE_CURL_FUNCTION
};

/// Opened once, and kept to the end of the run, as the library's global state must be.
const Curl& TheCurl() {
    static const Curl curl;
    return curl;
}

}

/// Moves every running transfer on once a frame.
class HttpClient final : public Object {
public:
    HttpClient() { Application::On(FramePhase::Loading) += {this, &HttpClient::Poll}; }
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    ~HttpClient() override {
        for (CURL* handle : _transfers.Keys()) {
            Close(handle);
        }
        _curl.multi_cleanup(_multi);
    }

    /// Writes the answer to `path` if there is one, else keeps it in the request's body.
    static std::shared_ptr<HttpRequest> Begin(const std::string& url, const std::string& path, std::int64_t maxBytes,
                                              bool isAwaited) {
        auto request = std::make_shared<HttpRequest>();
        request->_maxBytes = maxBytes;
        try {
            Services::Get<HttpClient>().Start(request, url, path, isAwaited);
        } catch (const IoError& error) {
            request->Fail(error.what());
        }
        return request;
    }

private:
    void Start(const std::shared_ptr<HttpRequest>& request, const std::string& url, const std::string& path,
               bool isAwaited) {
        auto transfer = std::make_unique<Transfer>(request);
        if (!path.empty()) {
            // A downloaded file is checked against its digest before every use, so the frame that ends a large one
            // need not wait for the disk.
            transfer->file = FileSystem::OpenInPlaceOrDraft(path);
        }
        const auto& limits = Services::Get<HttpLimits>();
        transfer->deadline =
            limits.startTime + (isAwaited ? std::chrono::milliseconds(0)
                                          : std::chrono::milliseconds(std::min(request->_maxBytes, MaxBytes) * 1000 /
                                                                      limits.steadyBytesPerSecond));
        CURL* handle = _curl.easy_init();
        _curl.easy_setopt(handle, CURLOPT_URL, url.c_str());
        _curl.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        _curl.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        _curl.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.slowTime.count()));
        _curl.easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.minimumBytesPerSecond));
        _curl.easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.slowTime.count()));
        _curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpClient::Receive);
        _curl.easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
        _curl.easy_setopt(handle, CURLOPT_HEADERFUNCTION, &HttpClient::ReceiveHead);
        _curl.easy_setopt(handle, CURLOPT_HEADERDATA, transfer.get());
        _curl.multi_add_handle(_multi, handle);
        _transfers.Add(handle, std::move(transfer));
    }

    /// More than any link a player has brings in a frame at sixty frames a second, and little enough that keeping it
    /// (and the digest that a caller may build as it comes) leaves the frame its time, however much the transfer
    /// library would hand over from a fast link in one call.
    static constexpr std::int64_t BytesPerFrame = 1 << 20;
    /// Keeps the deadline's arithmetic within range; no answer is that large.
    static constexpr std::int64_t MaxBytes = std::int64_t{1} << 40;

    struct Transfer {
        explicit Transfer(std::shared_ptr<HttpRequest> request) : request(std::move(request)) {}

        std::shared_ptr<HttpRequest> request;
        std::unique_ptr<Stream> file;
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        std::chrono::milliseconds deadline{};
        /// Whether the answer was refused as it came, and why; it outranks whatever the transfer library reports.
        bool isRefused = false;
        std::string failure;
        std::int64_t bytesThisFrame = 0;
        bool isPaused = false;
        /// How the answer's bytes are encoded, if its head says: none is asked for, so any but "identity" fails.
        std::string encoding;
        /// What had arrived by when, over the last `slowTime` and a little before, for the rate of a download.
        std::deque<std::pair<std::chrono::steady_clock::time_point, std::int64_t>> arrivals;
    };

    /// Called by the transfer library, whose frames no exception may cross: any failure is kept and ends the transfer.
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) noexcept {
        auto& transfer = *static_cast<Transfer*>(target);
        if (transfer.isRefused || IsEncoded(transfer)) {
            return CURL_WRITEFUNC_ERROR;
        }
        if (transfer.bytesThisFrame >= BytesPerFrame) {
            // The library keeps these bytes and gives them again once the transfer is resumed in the next frame.
            transfer.isPaused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        HttpRequest& request = *transfer.request;
        const std::string_view piece(bytes, count);
        try {
            if (std::cmp_greater(request._receivedBytes + std::ssize(piece), request._maxBytes)) {
                throw IoError("The answer is longer than expected.");
            }
            if (transfer.file) {
                transfer.file->Write(piece);
            } else {
                request._body.append(piece);
            }
        } catch (const std::exception& error) {
            Refuse(transfer, error.what());
            return CURL_WRITEFUNC_ERROR;
        } catch (...) {
            Refuse(transfer, "The answer could not be kept.");
            return CURL_WRITEFUNC_ERROR;
        }
        request._receivedBytes += std::ssize(piece);
        transfer.bytesThisFrame += std::ssize(piece);
        return count;
    }

    /// Called by the transfer library with each line of each answer's head, a redirect's too.
    static std::size_t ReceiveHead(char* bytes, std::size_t /*one*/, std::size_t count, void* target) noexcept {
        auto& transfer = *static_cast<Transfer*>(target);
        const std::string_view line(bytes, count);
        constexpr std::string_view Encoding = "content-encoding:";
        try {
            if (line.starts_with("HTTP/")) {
                transfer.encoding.clear();
            } else if (line.size() > Encoding.size() && Utf8::ToLower(line.substr(0, Encoding.size())) == Encoding) {
                transfer.encoding = Strings::Trim(line.substr(Encoding.size()));
            }
        } catch (...) {
            Refuse(transfer, "The answer could not be kept.");
            return 0;
        }
        return count;
    }

    /// Refuses the answer if its bytes are encoded: they would be taken for the file's own.
    static bool IsEncoded(Transfer& transfer) noexcept {
        if (transfer.encoding.empty() || Utf8::ToLower(transfer.encoding) == "identity") {
            return false;
        }
        try {
            Refuse(
                transfer,
                Format("The answer came encoded as '{0}', which the game never asks for.", transfer.encoding).c_str());
        } catch (...) {
            Refuse(transfer, "The answer came encoded, which the game never asks for.");
        }
        return true;
    }

    /// With no memory even for the message, `Finish` says so.
    static void Refuse(Transfer& transfer, const char* message) noexcept {
        transfer.isRefused = true;
        try {
            transfer.failure = message;
        } catch (...) {  // NOLINT(bugprone-empty-catch)
        }
    }

    void Poll() {
        if (_transfers.IsEmpty()) {
            return;
        }
        std::vector<std::pair<CURL*, CURLcode>> finished;
        for (CURL* handle : _transfers.Keys()) {
            Transfer& transfer = *_transfers.At(handle);
            transfer.bytesThisFrame = 0;
            // Resuming hands over the bytes held back at once, so a failure can show here as well.
            if (std::exchange(transfer.isPaused, false)) {
                if (const CURLcode result = _curl.easy_pause(handle, CURLPAUSE_CONT); result != CURLE_OK) {
                    finished.emplace_back(handle, result);
                }
            }
        }
        // The short wait keeps a simulated clock from racing ahead of a real server.
        int count = 0;
        _curl.multi_poll(_multi, nullptr, 0, 1, nullptr);
        _curl.multi_perform(_multi, &count);
        while (const CURLMsg* message = _curl.multi_info_read(_multi, &count)) {
            finished.emplace_back(message->easy_handle, message->data.result);
        }
        for (const auto& [handle, result] : finished) {
            if (_transfers.Contains(handle)) {
                Finish(handle, result);
            }
        }
        // The deadline is kept here rather than by the library, so that its failure is told apart from the others.
        const auto now = std::chrono::steady_clock::now();
        for (CURL* handle : _transfers.Keys()) {
            Transfer& transfer = *_transfers.At(handle);
            if (now - transfer.start >= transfer.deadline) {
                transfer.isRefused = true;
                transfer.failure =
                    Format("The answer did not come whole within {0} s.", (transfer.deadline.count() + 999) / 1000);
                Finish(handle, CURLE_OK);
            } else if (transfer.file) {
                if (std::optional<std::string> failure = TooSlowToWaitFor(transfer, now)) {
                    transfer.isRefused = true;
                    transfer.failure = std::move(*failure);
                    Finish(handle, CURLE_OK);
                }
            }
        }
    }

    /// Why a download is not worth waiting for, if it is not: the rest would take too long at its recent rate.
    static std::optional<std::string> TooSlowToWaitFor(Transfer& transfer, std::chrono::steady_clock::time_point now) {
        const auto& limits = Services::Get<HttpLimits>();
        const std::int64_t received = transfer.request->_receivedBytes;
        auto& arrivals = transfer.arrivals;
        arrivals.emplace_back(now, received);
        // The oldest kept is the last one at least `slowTime` old.
        while (arrivals.size() > 1 && now - arrivals[1].first >= limits.slowTime) {
            arrivals.pop_front();
        }
        const std::chrono::duration<double> span = now - arrivals.front().first;
        if (span < limits.slowTime) {
            return std::nullopt;
        }
        const double bytesPerSecond = static_cast<double>(received - arrivals.front().second) / span.count();
        const auto rest = static_cast<double>(transfer.request->_maxBytes - received);
        if (bytesPerSecond <= 0 || rest / bytesPerSecond <= static_cast<double>(limits.longestRest.count())) {
            // An answer that stops altogether is the library's to end, as too slow.
            return std::nullopt;
        }
        return Format("At the {0} bytes a second of the last {1} s, the rest of the answer would take more than {2} s.",
                      static_cast<std::int64_t>(bytesPerSecond), limits.slowTime.count(), limits.longestRest.count());
    }

    void Finish(CURL* handle, CURLcode result) {
        const std::unique_ptr<Transfer> transfer = std::move(_transfers.At(handle));
        HttpRequest& request = *transfer->request;
        // An answer of no bytes is never handed to `Receive`.
        if (!transfer->isRefused) {
            IsEncoded(*transfer);
        }
        long statusCode = 0;
        _curl.easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &statusCode);
        request._statusCode = static_cast<int>(statusCode);
        std::string failure = transfer->isRefused  ? transfer->failure
                              : result != CURLE_OK ? Describe(handle, result)
                                                   : "";
        if (transfer->isRefused && failure.empty()) {
            failure = "There is not enough memory for the answer.";
        }
        Close(handle);
        if (failure.empty() && transfer->file) {
            try {
                transfer->file->Close();
            } catch (const Error& error) {
                failure = error.what();
            }
        }
        // A file that was not closed is dropped unwritten with the transfer.
        if (failure.empty()) {
            request.Succeed();
        } else {
            request.Fail(std::move(failure));
        }
    }

    /// The library's own words, except for the limits, whose messages may name the server.
    std::string Describe(CURL* handle, CURLcode result) const {
        if (result != CURLE_OPERATION_TIMEDOUT) {
            return _curl.easy_strerror(result);
        }
        const auto& limits = Services::Get<HttpLimits>();
        // A connection kept from an earlier request has no connect time of its own; the request went out on it all
        // the same.
        curl_off_t connected = 0;
        curl_off_t sent = 0;
        _curl.easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connected);
        _curl.easy_getinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &sent);
        if (connected == 0 && sent == 0) {
            return Format("The server took no connection within {0} s.", limits.slowTime.count());
        }
        long statusCode = 0;
        _curl.easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &statusCode);
        if (statusCode == 0) {
            return Format("The server took the request and sent no answer for {0} s.", limits.slowTime.count());
        }
        return Format("The server sent less than {0} bytes a second for {1} s.", limits.minimumBytesPerSecond,
                      limits.slowTime.count());
    }

    void Close(CURL* handle) {
        _curl.multi_remove_handle(_multi, handle);
        _curl.easy_cleanup(handle);
        _transfers.Remove(handle);
    }

    const Curl& _curl = TheCurl();
    CURLM* _multi = _curl.multi_init();
    OrderedMap<CURL*, std::unique_ptr<Transfer>> _transfers;
};

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, std::int64_t maxBytes) {
    return HttpClient::Begin(url, "", maxBytes, false);
}

std::shared_ptr<HttpRequest> HttpRequest::GetWithinStartTime(const std::string& url, std::int64_t maxBytes) {
    return HttpClient::Begin(url, "", maxBytes, true);
}

std::shared_ptr<HttpRequest> HttpRequest::Download(const std::string& url, const std::string& path,
                                                   std::int64_t maxBytes) {
    return HttpClient::Begin(url, path, maxBytes, false);
}

std::string HttpRequest::Escape(std::string_view text) {
    const Curl& curl = TheCurl();
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl.easy_escape(nullptr, std::string(text).c_str(), 0),
                                                              curl.free);
    return escaped.get();
}

}

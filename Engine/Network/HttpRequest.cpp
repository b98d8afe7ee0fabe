#include "Engine/Network/HttpRequest.h"

#include "Engine/Application/Application.h"
#include "Engine/Base/Services.h"
#include "Engine/Collections/OrderedMap.h"

#include <curl/curl.h>
#include <dlfcn.h>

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
        for (CURL* transfer : _requests.Keys()) {
            Close(transfer);
        }
        _curl.multi_cleanup(_transfers);
    }

    void Start(const std::shared_ptr<HttpRequest>& request, const std::string& url) {
        constexpr long SilentSeconds = 30;
        CURL* transfer = _curl.easy_init();
        _curl.easy_setopt(transfer, CURLOPT_URL, url.c_str());
        _curl.easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        _curl.easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easy_setopt(transfer, CURLOPT_MAXREDIRS, 5L);
        _curl.easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, SilentSeconds);
        _curl.easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
        _curl.easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, SilentSeconds);
        _curl.easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &HttpClient::Receive);
        _curl.easy_setopt(transfer, CURLOPT_WRITEDATA, request.get());
        _curl.multi_add_handle(_transfers, transfer);
        _requests.Add(transfer, request);
    }

private:
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& request = *static_cast<HttpRequest*>(target);
        if (std::cmp_greater(request._body.size() + count, request._maxBytes)) {
            return 0;
        }
        request._body.append(bytes, count);
        request._receivedBytes += static_cast<std::int64_t>(count);
        return count;
    }

    void Poll() {
        if (_requests.IsEmpty()) {
            return;
        }
        // The short wait keeps a simulated clock from racing ahead of a real server.
        int count = 0;
        _curl.multi_poll(_transfers, nullptr, 0, 1, nullptr);
        _curl.multi_perform(_transfers, &count);
        while (const CURLMsg* message = _curl.multi_info_read(_transfers, &count)) {
            Finish(message->easy_handle, message->data.result);
        }
    }

    void Finish(CURL* transfer, CURLcode result) {
        const std::shared_ptr<HttpRequest> request = _requests.At(transfer);
        long statusCode = 0;
        _curl.easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &statusCode);
        request->_statusCode = static_cast<int>(statusCode);
        Close(transfer);
        if (result == CURLE_OK) {
            request->Succeed();
        } else {
            request->Fail(result == CURLE_WRITE_ERROR ? "The answer is longer than expected"
                                                      : _curl.easy_strerror(result));
        }
    }

    void Close(CURL* transfer) {
        _curl.multi_remove_handle(_transfers, transfer);
        _curl.easy_cleanup(transfer);
        _requests.Remove(transfer);
    }

    const Curl& _curl = TheCurl();
    CURLM* _transfers = _curl.multi_init();
    OrderedMap<CURL*, std::shared_ptr<HttpRequest>> _requests;
};

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, std::int64_t maxBytes) {
    auto request = std::make_shared<HttpRequest>();
    request->_maxBytes = maxBytes;
    try {
        Services::Get<HttpClient>().Start(request, url);
    } catch (const IoError& error) {
        request->Fail(error.what());
    }
    return request;
}

std::string HttpRequest::Escape(std::string_view text) {
    const Curl& curl = TheCurl();
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl.easy_escape(nullptr, std::string(text).c_str(), 0),
                                                              curl.free);
    return escaped.get();
}

}

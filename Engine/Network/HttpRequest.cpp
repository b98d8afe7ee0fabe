#include "Engine/Network/HttpRequest.h"

#include "Engine/Application/Application.h"
#include "Engine/Base/Services.h"
#include "Engine/Collections/OrderedMap.h"

#include <curl/curl.h>

namespace Kestrane::Engine {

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
        curl_multi_cleanup(_transfers);
    }

    void Start(const std::shared_ptr<HttpRequest>& request, const std::string& url) {
        constexpr long SilentSeconds = 30;
        CURL* transfer = curl_easy_init();
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, SilentSeconds);
        curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, SilentSeconds);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &HttpClient::Receive);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, request.get());
        curl_multi_add_handle(_transfers, transfer);
        _requests.Add(transfer, request);
    }

private:
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& request = *static_cast<HttpRequest*>(target);
        if (std::cmp_greater(request._body.size() + count, request._maxBytes)) {
            return 0;
        }
        request._body.append(bytes, count);
        return count;
    }

    void Poll() {
        if (_requests.IsEmpty()) {
            return;
        }
        // The short wait keeps a simulated clock from racing ahead of a real server.
        int count = 0;
        curl_multi_poll(_transfers, nullptr, 0, 1, nullptr);
        curl_multi_perform(_transfers, &count);
        while (const CURLMsg* message = curl_multi_info_read(_transfers, &count)) {
            Finish(message->easy_handle, message->data.result);
        }
    }

    void Finish(CURL* transfer, CURLcode result) {
        const std::shared_ptr<HttpRequest> request = _requests.At(transfer);
        long statusCode = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &statusCode);
        request->_statusCode = static_cast<int>(statusCode);
        Close(transfer);
        if (result == CURLE_OK) {
            request->Succeed();
        } else {
            request->Fail(result == CURLE_WRITE_ERROR ? "The answer is longer than expected"
                                                      : curl_easy_strerror(result));
        }
    }

    void Close(CURL* transfer) {
        curl_multi_remove_handle(_transfers, transfer);
        curl_easy_cleanup(transfer);
        _requests.Remove(transfer);
    }

    CURLM* _transfers = curl_multi_init();
    OrderedMap<CURL*, std::shared_ptr<HttpRequest>> _requests;
};

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, std::int64_t maxBytes) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    auto request = std::make_shared<HttpRequest>();
    request->_maxBytes = maxBytes;
    Services::Get<HttpClient>().Start(request, url);
    return request;
}

std::string HttpRequest::Escape(std::string_view text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, std::string(text).c_str(), 0),
                                                              curl_free);
    return escaped.get();
}

}

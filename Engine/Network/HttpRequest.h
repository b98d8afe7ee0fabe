#pragma once

#include "Engine/Content/AsyncOperation.h"

namespace Kestrane::Engine {

/// One HTTP GET. It fails only when no complete answer arrives; an error page is an answer, with its `StatusCode`.
/// Its `ErrorMessage` never holds the address, which may hold a key.
class HttpRequest final : public AsyncOperation {
public:
    static constexpr std::int64_t DefaultMaxBytes = 16 << 20;

    /// An answer longer than `maxBytes` is a failure.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, std::int64_t maxBytes = DefaultMaxBytes);
    /// Writes the answer to the file at `path` as it arrives, so that it is never held whole; `Body` stays empty. The
    /// file is whole once the request has succeeded, and a request that fails removes what it wrote.
    static std::shared_ptr<HttpRequest> Download(const std::string& url, const std::string& path,
                                                 std::int64_t maxBytes);
    /// `text` as one segment of a path or one value of a query.
    static std::string Escape(std::string_view text);

    int StatusCode() const { return _statusCode; }
    /// What has arrived so far.
    const std::string& Body() const { return _body; }
    /// How many bytes of the answer have arrived so far, kept or written.
    std::int64_t ReceivedBytes() const { return _receivedBytes; }

private:
    friend class HttpClient;

    std::string _body;
    std::int64_t _maxBytes = 0;
    std::int64_t _receivedBytes = 0;
    int _statusCode = 0;
};

}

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
    /// `text` as one segment of a path or one value of a query.
    static std::string Escape(std::string_view text);

    int StatusCode() const { return _statusCode; }
    /// What has arrived so far.
    const std::string& Body() const { return _body; }

private:
    friend class HttpClient;

    std::string _body;
    std::int64_t _maxBytes = 0;
    int _statusCode = 0;
};

}

#pragma once

#include "Engine/Content/AsyncOperation.h"

#include <chrono>

namespace Kestrane::Engine {

/// When a request gives up on a server: the engine's own figures, unless a test provides others through `Services`.
///
/// They are set for the slowest link a player still downloads with, a phone on a poor mobile signal: slow but steady,
/// some 4 KB a second, now and then dropping to a trickle for a few seconds as the phone changes cell. So a request
/// is dropped only when for `slowTime` on end less than a quarter of that arrives, which no working link does for
/// that long (a stalled server, a lost link, one that sends a few bytes a second), and it must be whole by its
/// deadline: `startTime` to connect and be answered, plus the size it expects at the steady rate. Both end a stalled
/// or trickling request well within a minute; only a steady answer of a large size takes longer. A download also ends
/// once the rest of it, at the rate of the last `slowTime`, would take longer than `longestRest`: the player would
/// not wait for it.
struct HttpLimits {
    std::int64_t minimumBytesPerSecond = 1 << 10;
    /// Also the longest wait for a connection.
    std::chrono::seconds slowTime{20};
    std::chrono::milliseconds startTime{30'000};
    std::int64_t steadyBytesPerSecond = 4 << 10;
    std::chrono::seconds longestRest{600};
};

/// One HTTP GET. It fails only when no complete answer arrives (within the `HttpLimits`); an error page is an answer,
/// with its `StatusCode`. Its `ErrorMessage` never holds the address, which may hold a key. It is moved on once a
/// frame, and takes no more than a bounded share of the answer in any one frame, however fast the answer comes.
class HttpRequest final : public AsyncOperation {
public:
    static constexpr std::int64_t DefaultMaxBytes = 16 << 20;

    /// An answer longer than `maxBytes` is a failure; the deadline is set for an answer of that size.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, std::int64_t maxBytes = DefaultMaxBytes);
    /// As `Get`, for an answer that someone waits on: whatever its size, it is whole within the limits' `startTime`.
    static std::shared_ptr<HttpRequest> GetWithinStartTime(const std::string& url, std::int64_t maxBytes);
    /// Writes the answer to the file at `path` as it arrives, so that it is never held whole; `Body` stays empty. The
    /// file is whole once the request has succeeded, and a request that fails removes what it wrote. It is left to the
    /// system to write out to the disk, so whoever keeps it checks it before use.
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

#pragma once

#include "Engine/Engine.h"

#include <chrono>
#include <map>

namespace Kestrane::Tests {

/// A web server on this machine that answers during the application's frames, never waiting on a socket, so that the
/// application's own requests go on in the same thread. Unknown paths get a 404.
class LoopbackServer final : public Object {
public:
    struct Answer {
        std::string body;
        int status = 200;
        /// The connection is closed before the last byte.
        bool isCut = false;
        /// Sends the answer no faster than this many bytes a second of real time; 0 sends it at once.
        int bytesPerSecond = 0;
        /// Takes the request and never answers.
        bool isSilent = false;
        /// When larger than the body, the body is sent over and over up to this many bytes: a large answer that is
        /// never held whole.
        std::int64_t repeatedTo = 0;
        /// More lines of the head, each ending in "\r\n".
        std::string headers;
    };

    LoopbackServer();
    ~LoopbackServer() override;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    /// Call it once for each application that is to be served.
    void ServeEachFrame();

    /// By path, with its query.
    std::map<std::string, Answer> answers;
    /// Keeps each connection open for further requests once an answer has gone out whole.
    bool keepsAlive = false;
    std::vector<std::string> requestedPaths;

private:
    struct Connection {
        std::string request;
        /// Set once the request is whole.
        std::optional<Answer> answer;
        std::string head;
        std::int64_t length = 0;
        std::int64_t sent = 0;
        std::chrono::steady_clock::time_point answeredAt;
    };

    void Serve();
    /// Whether the connection is still open.
    bool Read(int socket, Connection& connection);
    void Choose(Connection& connection);
    bool Send(int socket, Connection& connection);
    /// Whether all of the answer has gone out.
    bool IsSent(const Connection& connection) const;

    int _listener = -1;
    int _port = 0;
    std::map<int, Connection> _connections;
};

}

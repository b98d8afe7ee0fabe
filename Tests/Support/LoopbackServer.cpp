/*
 * Answers HTTP requests on the loopback interface from a table of prepared answers. Each call of
 * `Serve` accepts the clients that wait and moves every connection one step on: it reads until the
 * request is complete, fixes the answer, then sends what the socket and the answer's speed allow.
 * No call waits for a client, so the server can share a thread with the code under test.
 */
#include "Tests/Support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace Kestrane::Tests {
namespace {

/// What one send may take: enough to fill the loopback's buffers in a few calls.
constexpr std::int64_t ChunkBytes = 256 << 10;

}

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // Keeps clients that heed this variable from sending loopback requests to a proxy. It holds
    // for the whole process.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is still 0 here, which lets the system pick a free one; `getsockname` then writes
    // the chosen port into `address`.
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw IoError("Cannot listen on the loopback interface.");
    }
    _port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    for (const auto& entry : _connections) {
        close(entry.first);
    }
    close(_listener);
}

void LoopbackServer::ServeEachFrame() {
    Application::On(FramePhase::Input) += {this, &LoopbackServer::Serve};
}

void LoopbackServer::Serve() {
    while (true) {
        const int socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            break;
        }
        _connections[socket] = {};
    }
    for (auto entry = _connections.begin(); entry != _connections.end();) {
        auto& [socket, connection] = *entry;
        // A connection with a silent answer goes on being read, which is how the server notices
        // that the client has closed it.
        bool isOpen =
            connection.answer && !connection.answer->isSilent ? Send(socket, connection) : Read(socket, connection);
        // `Send` returns false once everything is out, which would close the connection, so a kept
        // one is reset here. A cut answer is left out: its client still expects a byte, and only
        // closing shows it that none will come.
        if (keepsAlive && connection.answer && !connection.answer->isSilent && !connection.answer->isCut &&
            IsSent(connection)) {
            // Ready for the next request on the same connection.
            connection = {};
            isOpen = true;
        }
        if (isOpen) {
            ++entry;
        } else {
            close(socket);
            // Erasing invalidates the iterator, so the loop goes on from the one that `erase`
            // returns.
            entry = _connections.erase(entry);
        }
    }
}

bool LoopbackServer::Read(int socket, Connection& connection) {
    std::array<char, 4096> buffer{};
    const ssize_t count = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    // Zero means that the client has closed its side. The two excepted errors only mean that
    // nothing has arrived yet.
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
        return false;
    }
    if (connection.answer) {
        return true;  // A silent answer takes whatever else comes and says nothing.
    }
    // With nothing to read `count` is -1, which would turn into a huge length if it were not
    // raised to 0.
    connection.request.append(buffer.data(), std::max<ssize_t>(count, 0));
    // The blank line after the headers ends a request, so requests are expected to have no body.
    if (connection.request.ends_with("\r\n\r\n")) {
        Choose(connection);
    }
    return true;
}

void LoopbackServer::Choose(Connection& connection) {
    const std::string& request = connection.request;
    const std::size_t start = request.find(' ') + 1;
    // In "GET /a HTTP/1.1" the path starts at 4 and ends before the space at 6, which gives "/a".
    const std::string& path = requestedPaths.emplace_back(request.substr(start, request.find(' ', start) - start));
    const Answer& answer =
        connection.answer.emplace(answers.contains(path) ? answers[path] : Answer{"<html>Not found</html>", 404});
    // A body "ab" repeated to 5 is sent as "ababa", and one longer than `repeatedTo` is sent
    // whole. An empty body stays at length 0, so `Send` never takes a remainder by zero.
    const auto bodyLength =
        std::max<std::int64_t>(std::ssize(answer.body), answer.body.empty() ? 0 : answer.repeatedTo);
    connection.head = fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: {}\r\n{}\r\n", answer.status,
                                  bodyLength, keepsAlive ? "keep-alive" : "close", answer.headers);
    connection.length = std::ssize(connection.head) + bodyLength;
    connection.answeredAt = std::chrono::steady_clock::now();
}

bool LoopbackServer::Send(int socket, Connection& connection) {
    const Answer& answer = *connection.answer;
    // The head promises the full length, so a cut answer stops one byte short of it.
    std::int64_t end = connection.length - (answer.isCut ? 1 : 0);
    if (answer.bytesPerSecond > 0) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - connection.answeredAt;
        // The head counts towards the speed too: at 1000 bytes a second, 250 bytes of head and
        // body may be out after 0.25 seconds.
        end = std::min(end, static_cast<std::int64_t>(elapsed.count() * answer.bytesPerSecond));
    }
    const auto head = std::ssize(connection.head);
    std::string chunk;
    while (connection.sent < end) {
        const std::int64_t limit = std::min(end, connection.sent + ChunkBytes);
        chunk.clear();
        for (std::int64_t at = connection.sent; at < limit;) {
            if (at < head) {
                chunk.append(connection.head, at, std::min(head, limit) - at);
                at = std::min(head, limit);
            } else {
                // Finds the place within the repeated body: with a head of 100 bytes and a body of
                // 10, byte 125 is the body's byte 5, and 5 bytes follow before it starts over.
                const std::int64_t offset = (at - head) % std::ssize(answer.body);
                const std::int64_t count = std::min(std::ssize(answer.body) - offset, limit - at);
                chunk.append(answer.body, offset, count);
                at += count;
            }
        }
        // Without `MSG_NOSIGNAL`, writing to a client that has gone would raise SIGPIPE, which by
        // default ends the process.
        const ssize_t count = send(socket, chunk.data(), chunk.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count < 0) {
            // A full buffer keeps the connection for the next call; any other error closes it.
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        // The socket may take only part of the chunk, so the next one is built from the bytes that
        // really went out.
        connection.sent += count;
    }
    return !IsSent(connection);
}

bool LoopbackServer::IsSent(const Connection& connection) const {
    return connection.sent >= connection.length - (connection.answer->isCut ? 1 : 0);
}

}

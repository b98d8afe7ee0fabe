#include "Tests/Support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Kestrane::Tests {

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw IoError("Cannot listen on the loopback interface.");
    }
    _port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    for (const auto& entry : _requestByConnection) {
        close(entry.first);
    }
    close(_listener);
}

void LoopbackServer::ServeEachFrame() {
    Application::On(FramePhase::Input) += {this, &LoopbackServer::Serve};
}

void LoopbackServer::Serve() {
    if (const int connection = accept(_listener, nullptr, nullptr); connection >= 0) {
        _requestByConnection[connection] = "";
    }
    for (auto entry = _requestByConnection.begin(); entry != _requestByConnection.end();) {
        std::array<char, 4096> buffer{};
        const ssize_t count = recv(entry->first, buffer.data(), buffer.size(), MSG_DONTWAIT);
        entry->second.append(buffer.data(), std::max<ssize_t>(count, 0));
        if (entry->second.ends_with("\r\n\r\n")) {
            Respond(entry->first, entry->second);
            entry = _requestByConnection.erase(entry);
        } else {
            ++entry;
        }
    }
}

void LoopbackServer::Respond(int connection, const std::string& request) {
    const std::size_t start = request.find(' ') + 1;
    const std::string& path = requestedPaths.emplace_back(request.substr(start, request.find(' ', start) - start));
    const Answer answer = answers.contains(path) ? answers[path] : Answer{"<html>Not found</html>", 404};
    const std::string bytes = fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                          answer.status, answer.body.size(), answer.body);
    send(connection, bytes.data(), bytes.size() - (answer.isCut ? 1 : 0), MSG_NOSIGNAL);
    close(connection);
}

}

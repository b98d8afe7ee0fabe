#pragma once

#include "Engine/Engine.h"

#include <map>

namespace Kestrane::Tests {

/// A web server on this machine that answers during the application's frames. Unknown paths get a 404.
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
    };

    LoopbackServer();
    ~LoopbackServer() override;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    /// Call it once for each application that is to be served.
    void ServeEachFrame();

    /// By path, with its query.
    std::map<std::string, Answer> answers;
    std::vector<std::string> requestedPaths;

private:
    void Serve();
    void Respond(int connection, const std::string& request);

    int _listener = -1;
    int _port = 0;
    std::map<int, std::string> _requestByConnection;
};

}

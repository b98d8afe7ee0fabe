#pragma once

#include "Engine/Network/ContentCache.h"
#include "Engine/Network/HttpRequest.h"

#include <functional>

namespace Kestrane::Engine {

/// Brings one label's content from the application's content address: its manifest "URL/LABEL.json", then each
/// "URL/LABEL/NAME" that the cache lacks. Without an address the content ships with the game, and there is nothing to
/// do. The cache changes only once every file has arrived and matches its digest.
class ContentDownload final : public AsyncOperation {
public:
    /// Reads a label's files, each whole under `folder` by its name, as the game will read them as content, and throws
    /// an `Error` that names the first one that fails and says why. Only the game knows its kinds of content.
    using Check = std::function<void(const std::string& folder, const std::vector<std::string>& names)>;

    /// Only finds out the `Size`. If that is 0, the cached content is ready to use.
    static std::shared_ptr<ContentDownload> Measure(std::string label);
    /// A label whose files fail `check` fails the download and is not put into use.
    static std::shared_ptr<ContentDownload> Start(std::string label, Check check = {});

    /// The bytes that are missing; 0 until the manifest has been read.
    std::int64_t Size() const { return _size; }
    float Progress() const override;

private:
    using Step = void (ContentDownload::*)(const std::string& answer);

    static std::shared_ptr<ContentDownload> Begin(std::string label, bool isMeasuring);

    void Request(const std::string& name, std::int64_t maxBytes, Step next);
    void OnManifest(const std::string& json);
    void OnFile(const std::string& bytes);
    void RequestNextFileOrFinish();

    std::string _label;
    bool _isMeasuring = false;
    std::vector<RemoteFile> _manifest;
    std::vector<RemoteFile> _missing;
    std::vector<std::string> _arrived;
    std::int64_t _size = 0;
    std::int64_t _arrivedBytes = 0;
    /// The running request owns this download, through its handler.
    std::weak_ptr<HttpRequest> _request;
};

}

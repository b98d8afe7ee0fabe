#include "Engine/Network/ContentDownload.h"

#include "Engine/Application/Application.h"
#include "Engine/Strings/Format.h"
#include "Engine/Strings/Strings.h"

namespace Kestrane::Engine {

std::shared_ptr<ContentDownload> ContentDownload::Measure(std::string label) {
    return Begin(std::move(label), true);
}

std::shared_ptr<ContentDownload> ContentDownload::Start(std::string label, Check /*check*/) {
    return Begin(std::move(label), false);
}

float ContentDownload::Progress() const {
    if (_size == 0) {
        return AsyncOperation::Progress();
    }
    const std::shared_ptr<HttpRequest> request = _request.lock();
    return static_cast<float>(_arrivedBytes + (request ? std::ssize(request->Body()) : 0)) / static_cast<float>(_size);
}

std::shared_ptr<ContentDownload> ContentDownload::Begin(std::string label, bool isMeasuring) {
    auto download = std::make_shared<ContentDownload>();
    download->_label = std::move(label);
    download->_isMeasuring = isMeasuring;
    if (Application::Settings().contentUrl.empty()) {
        download->Succeed();
    } else if (!ContentCache::IsSafeName(download->_label)) {
        download->Fail(Format("'{0}' is not a valid label.", download->_label));
    } else {
        download->Request(download->_label + ".json", HttpRequest::DefaultMaxBytes, &ContentDownload::OnManifest);
    }
    return download;
}

void ContentDownload::Request(const std::string& name, std::int64_t maxBytes, Step next) {
    const std::string& base = Application::Settings().contentUrl;
    const std::string path = Strings::Replace(HttpRequest::Escape(name), "%2F", "/");
    const std::shared_ptr<HttpRequest> started =
        HttpRequest::Get(base + (base.ends_with('/') ? "" : "/") + path, maxBytes);
    _request = started;
    started->WhenDone([self = Shared(this), name, next] {
        constexpr int Ok = 200;
        const std::shared_ptr<HttpRequest> request = std::exchange(self->_request, {}).lock();
        try {
            if (request->StatusCode() != Ok && request->StatusCode() != 0) {
                throw IoError(Format("The server answered {0}.", request->StatusCode()));
            }
            if (request->Status() == OperationStatus::Failed) {
                throw IoError(request->ErrorMessage());
            }
            (*self.*next)(request->Body());
        } catch (const Error& error) {
            self->_arrived.clear();
            self->Fail(Format("The download stopped at '{0}': {1}", name, error.what()));
        }
    });
}

void ContentDownload::OnManifest(const std::string& json) {
    _manifest = RemoteFile::ReadManifest(json);
    const ContentCache cache(_label);
    for (const RemoteFile& file : _manifest) {
        if (!cache.Holds(file)) {
            _missing.push_back(file);
            _size += file.size;
        }
    }
    if (_isMeasuring && _size > 0) {
        Succeed();
    } else {
        RequestNextFileOrFinish();
    }
}

void ContentDownload::OnFile(const std::string& bytes) {
    if (!_missing[_arrived.size()].Matches(bytes)) {
        throw IoError("It does not match its digest.");
    }
    _arrived.push_back(bytes);
    _arrivedBytes += std::ssize(bytes);
    RequestNextFileOrFinish();
}

void ContentDownload::RequestNextFileOrFinish() {
    if (_arrived.size() < _missing.size()) {
        const RemoteFile& file = _missing[_arrived.size()];
        if (!ContentCache::IsSafeName(file.name)) {
            throw IoError(Format("The name '{0}' leaves the cache.", file.name));
        }
        Request(_label + "/" + file.name, file.size, &ContentDownload::OnFile);
        return;
    }
    const ContentCache cache(_label);
    for (std::size_t i = 0; i < _missing.size(); ++i) {
        cache.Store(_missing[i], _arrived[i]);
    }
    _arrived.clear();
    cache.Mount(_manifest);
    Succeed();
}

}

#include "Game/EntryPoint/GameLoadingController.h"

#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/Extensions/IntExtensions.h"
#include "Core/SceneLoading/LoadingInitiators.h"
#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Network/ContentDownload.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Game/EntryPoint/DownloadedContentCheck.h"
#include "Game/EntryPoint/LabelTrial.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline EntryPoint {

namespace {

/// What the start screen parses of the sprite index in a frame, in bytes of its text: as much as a download checks, a
/// couple of milliseconds' work.
constexpr std::int64_t IndexBytesPerFrame = 256 << 10;

std::string Megabytes(std::int64_t bytes) {
    return IntExtensions::ToSize(bytes, IntExtensions::SizeUnits::MB);
}

}

KESTRANE_TYPE(GameLoadingController);

void GameLoadingController::Describe(Type<GameLoadingController>& type) {
    type.Is<BaseBehaviour>()
        .Field("_downloadLabels", &GameLoadingController::_downloadLabels)
        .Field("_meta", &GameLoadingController::_meta)
        .Field("_loadingScreen", &GameLoadingController::_loadingScreen)
        .Field("_progressSliderContainer", &GameLoadingController::_progressSliderContainer)
        .Field("_progressSlider", &GameLoadingController::_progressSlider)
        .Field("_progressSliderText", &GameLoadingController::_progressSliderText)
        .Field("_loadProgressFormat", &GameLoadingController::_loadProgressFormat);
}

std::string GameLoadingController::ProgressText(std::int64_t downloaded, std::int64_t total) const {
    return fmt::format(fmt::runtime(_loadProgressFormat), Megabytes(downloaded), Megabytes(total));
}

void GameLoadingController::Start() {
    StartRoutine(Run());
}

Routine GameLoadingController::Run() {
    // From here on only this component starts scene loads.
    LoadingInitiatorBase::SetInitiatorsEnabled(false);
    LabelTrial& trial = Services::Get<LabelTrial>();
    // After a label was taken back, the start screen comes again in the same run, with the downloads behind it.
    if (!trial.HasBegun()) {
        _downloadHandles.clear();
        _labelsInUse.clear();
        for (const std::string& label : _downloadLabels) {
            co_await DownloadBundle(label);
        }
        trial.Begin(std::exchange(_labelsInUse, {}));
    }
    if (_progressSliderContainer) {
        _progressSliderContainer->SetActive(false);
    }
    co_await ReadSpriteIndex();
    // A label that failed has been logged, and left what was there before: the shipped files and the last download
    // that came whole. The game needs nothing more than that, so it goes on. Whatever fails from here to the rooms
    // with a new label in use is put down to the label.
    std::exception_ptr failure;
    try {
        _loadingSystem = ProjectContext::Instance()->Container().Resolve<LoadingSystem>();
        trial.Watch(_loadingSystem);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (!trial.Fail(failure)) {
            std::rethrow_exception(failure);
        }
        co_return;
    }
    const std::shared_ptr<AssetLoad> load = _meta.LoadAsync();
    co_await load;
    const SceneReferencePtr meta = load->Result<SceneReference>();
    if (!meta) {
        const std::string message =
            fmt::format("The rooms screen's scene '{}' did not load: {}", _meta.Key(), load->ErrorMessage());
        // Passing on nothing would fail inside the loader; the player stays here unless a label is to blame.
        if (!trial.Fail(message)) {
            Log::Error(message, this);
        }
        co_return;
    }
    _loadingSystem->LoadSceneSingle(meta, _loadingScreen);
}

Routine GameLoadingController::ReadSpriteIndex() {
    // The loading screen and the rooms read sprites as they load, and a label's index may be large: it is parsed here,
    // a piece a frame, for the content tree as the downloads left it, so that their loads find it open. One that does
    // not read is let go of, and fails where the first sprite is read, as it would have.
    ContentDocument::Opening index{std::string(Sprite::Index)};
    for (;;) {
        std::int64_t budget = IndexBytesPerFrame;
        try {
            if (index.Step(budget)) {
                co_return;
            }
        } catch (const ContentError&) {
            co_return;
        }
        co_await NextFrame();
    }
}

Routine GameLoadingController::DownloadBundle(std::string label) {
    // The start screen is on show already, and stays so until the rooms replace it.
    const std::string ownScene = GetGameObject()->GetScene()->Path() + std::string(AssetStore::SceneSuffix);
    const std::shared_ptr<ContentDownload> measure = ContentDownload::Measure(label, {ownScene});
    co_await measure;
    // With nothing to fetch this still puts a new manifest into use, through the check, or else falls back to what is
    // there. A size query that failed asks nothing more of the server.
    const std::shared_ptr<ContentDownload> download = measure->Fetch(Services::Get<DownloadedContentTerms>().check);
    const std::int64_t size = measure->Size();
    if (size > 0) {
        _progressSliderContainer->SetActive(true);
        _progressSlider->SetNormalizedValue(0);
        _downloadHandles.push_back(download);
        while (!download->IsDone()) {
            const float done = download->Progress();
            _progressSlider->SetNormalizedValue(done);
            const auto downloaded = static_cast<std::int64_t>(done * static_cast<float>(size));
            _progressSliderText->SetText(ProgressText(downloaded, size));
            co_await NextFrame();
        }
        _progressSlider->SetNormalizedValue(1);
    } else {
        co_await download;
    }
    if (download->IsInUse()) {
        _labelsInUse.push_back({.label = label, .download = download});
    }
    if (download->Status() != OperationStatus::Succeeded) {
        Log::Warning(fmt::format("[GameLoadingController] '{}' was not downloaded, and the content at hand is used: {}",
                                 label, download->ErrorMessage()),
                     this);
    }
}

}

#include "Game/EntryPoint/GameLoadingController.h"

#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/Extensions/IntExtensions.h"
#include "Core/SceneLoading/LoadingInitiators.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Network/ContentDownload.h"
#include "Engine/Text/Text.h"
#include "Game/EntryPoint/DownloadedContentCheck.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline EntryPoint {

namespace {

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
    _downloadHandles.clear();
    for (const std::string& label : _downloadLabels) {
        co_await DownloadBundle(label);
    }
    if (_progressSliderContainer) {
        _progressSliderContainer->SetActive(false);
    }
    // A label that failed has been logged, and left what was there before: the shipped files and the last download
    // that came whole. The game needs nothing more than that, so it goes on.
    _loadingSystem = ProjectContext::Instance()->Container().Resolve<LoadingSystem>();
    const std::shared_ptr<AssetLoad> load = _meta.LoadAsync();
    co_await load;
    const SceneReferencePtr meta = load->Result<SceneReference>();
    if (!meta) {
        // Passing on nothing would fail inside the loader; the player stays here.
        Log::Error(fmt::format("The rooms screen's scene '{}' did not load: {}", _meta.Key(), load->ErrorMessage()),
                   this);
        co_return;
    }
    _loadingSystem->LoadSceneSingle(meta, _loadingScreen);
}

Routine GameLoadingController::DownloadBundle(std::string label) {
    const std::shared_ptr<ContentDownload> measure = ContentDownload::Measure(label);
    co_await measure;
    if (measure->Status() != OperationStatus::Succeeded) {
        // A server that cannot be reached is the player's offline start, no fault of the game's.
        Log::Warning(fmt::format("[GameLoadingController] The size of '{}' is unknown, so it is not downloaded: {}",
                                 label, measure->ErrorMessage()),
                     this);
    }
    const std::int64_t size = measure->Size();
    if (size <= 0) {
        co_return;
    }
    _progressSliderContainer->SetActive(true);
    _progressSlider->SetNormalizedValue(0);

    const std::shared_ptr<ContentDownload> download = ContentDownload::Start(label, &DownloadedContentCheck::Check);
    _downloadHandles.push_back(download);
    while (!download->IsDone()) {
        const float done = download->Progress();
        _progressSlider->SetNormalizedValue(done);
        const auto downloaded = static_cast<std::int64_t>(done * static_cast<float>(size));
        _progressSliderText->SetText(ProgressText(downloaded, size));
        co_await NextFrame();
    }
    _progressSlider->SetNormalizedValue(1);
    if (download->Status() != OperationStatus::Succeeded) {
        Log::Warning(fmt::format("[GameLoadingController] '{}' was not downloaded, and the content at hand is used: {}",
                                 label, download->ErrorMessage()),
                     this);
    }
}

}

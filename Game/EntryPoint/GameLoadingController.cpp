#include "Game/EntryPoint/GameLoadingController.h"

#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/Extensions/IntExtensions.h"
#include "Core/SceneLoading/LoadingInitiators.h"
#include "Engine/Content/AssetStore.h"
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

/// The single load of the rooms screen, which outlives the start screen that it ends. Should it fail on broken
/// content while downloaded labels are in use, it takes them out of use, for good, and loads the rooms again on the
/// shipped content, reading their scene's reference anew.
struct RoomsLoad {
    Ref<LoadingSystem> loadingSystem;
    AssetReference<SceneReference> reference;
    LoadingSystem::LoadingScreenType screen = LoadingSystem::LoadingScreenType::Logo;
    std::vector<std::string> labelsInUse;

    static void Start(const std::shared_ptr<RoomsLoad>& load, const SceneReferencePtr& meta) {
        const ProcessPtr process = load->loadingSystem->LoadSceneSingle(meta, load->screen);
        if (load->labelsInUse.empty()) {
            return;
        }
        process->DoWhenErrorOccured([load](const std::exception_ptr& error) {
            const std::optional<std::string> reason = ContentFault(error);
            if (!reason || load->labelsInUse.empty() || !load->loadingSystem) {
                return;
            }
            for (const std::string& label : std::exchange(load->labelsInUse, {})) {
                Log::Warning(fmt::format(
                    "[GameLoadingController] '{}' is taken out of use, as the rooms screen did not load with it: {}",
                    label, *reason));
                try {
                    ContentCache(label).Refuse();
                } catch (const Error& refusal) {
                    // It is out of the content tree all the same; only a later start may try it again.
                    Log::Warning(refusal.what());
                }
            }
            const std::shared_ptr<AssetLoad> reading = load->reference.LoadAsync();
            reading->WhenDone([load, reading] {
                if (const SceneReferencePtr meta = reading->Result<SceneReference>(); meta && load->loadingSystem) {
                    Start(load, meta);
                } else {
                    Log::Error(fmt::format("The rooms screen's scene '{}' did not load: {}", load->reference.Key(),
                                           reading->ErrorMessage()));
                }
            });
        });
    }

    /// The message of a fault in the content, which a label may have brought.
    static std::optional<std::string> ContentFault(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const ContentError& fault) {
            return fault.what();
        } catch (const FormatError& fault) {
            return fault.what();
        } catch (...) {
            return std::nullopt;
        }
    }
};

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
    _labelsInUse.clear();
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
    RoomsLoad::Start(std::make_shared<RoomsLoad>(RoomsLoad{
                         .loadingSystem = _loadingSystem,
                         .reference = _meta,
                         .screen = _loadingScreen,
                         .labelsInUse = _labelsInUse,
                     }),
                     meta);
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
        _labelsInUse.push_back(label);
    }
    if (download->Status() != OperationStatus::Succeeded) {
        Log::Warning(fmt::format("[GameLoadingController] '{}' was not downloaded, and the content at hand is used: {}",
                                 label, download->ErrorMessage()),
                     this);
    }
}

}

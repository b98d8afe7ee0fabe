#include "Game/EntryPoint/LabelTrial.h"

#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/InputLock/InputLockSystem.h"
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Engine/Application/Application.h"
#include "Engine/Time/FrameTime.h"
#include "Game/Rooms/UIRoomSwiper.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline EntryPoint {
namespace {

/// The rooms' carousel is up, with no loading screen over it and no lock on the input: the player can play.
bool IsRoomsScreenTakingInput() {
    const Ref<UIRoomSwiper> swiper = SceneManager::FindFirst<UIRoomSwiper>();
    if (!swiper || !swiper->IsActiveAndEnabled()) {
        return false;
    }
    const Ref<LoadingPresenter> loading = SceneManager::FindFirst<LoadingPresenter>(Inactive::Include);
    const Ref<InputLockSystem> inputLock = SceneManager::FindFirst<InputLockSystem>(Inactive::Include);
    return !(loading && loading->IsScreenUp()) && !(inputLock && inputLock->IsLocked());
}

/// What the caches may do in a frame as their labels pass, in bytes of their records' text: as much as a download does.
constexpr std::int64_t ConfirmingBudget = 256 << 10;

bool IsLabelOnTrial(const LabelTrial::InUse& inUse) {
    return inUse.download->Cache() && inUse.download->Cache()->IsOnTrial();
}

}

bool LabelTrial::Begin(std::vector<InUse> labels) {
    _hasBegun = true;
    _beganAt = FrameTime::UnscaledTime();
    for (InUse& inUse : labels) {
        if (inUse.download && inUse.download->Cache() && !inUse.download->Cache()->Files().empty()) {
            _inUse.push_back(std::move(inUse));
        }
    }
    std::vector<InUse> worn;
    for (const InUse& inUse : _inUse) {
        try {
            if (IsLabelOnTrial(inUse) && inUse.download->Cache()->CountTrialRun() > RunsOnTrial) {
                worn.push_back(inUse);
            }
        } catch (const Error& error) {
            // A run that cannot be counted is not held against the label; the next one may be.
            Log::Warning(error.what());
        }
    }
    std::erase_if(_inUse, [&](const InUse& inUse) {
        return std::ranges::any_of(worn, [&](const InUse& each) { return each.label == inUse.label; });
    });
    for (const InUse& inUse : worn) {
        const std::string reason = fmt::format("{} runs ended on it before the rooms screen took input", RunsOnTrial);
        Log::Warning(fmt::format("[LabelTrial] '{}' is taken out of use: {}", inUse.label, reason));
        try {
            inUse.download->Cache()->TakeBack(reason);
            DropRefused(inUse.download);
        } catch (const Error& error) {
            Log::Warning(error.what());
        }
    }
    SetStepping(IsOnTrial());
    return !worn.empty();
}

bool LabelTrial::Fail(const std::string& reason) {
    if (_inUse.empty()) {
        return false;
    }
    // Taken back once the frame is over, not inside the load or the step that failed.
    if (!_failure) {
        _failure = reason;
    }
    SetStepping(true);
    return true;
}

bool LabelTrial::Fail(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return Fail(std::string(failure.what()));
    } catch (...) {
        return Fail(std::string("an error of no known kind"));
    }
}

void LabelTrial::Watch(const Ref<LoadingSystem>& loadingSystem) {
    if (_loadingSystem == loadingSystem) {
        return;
    }
    _loadingSystem = loadingSystem;
    loadingSystem->LoadingStarting += {this, &LabelTrial::OnLoadingStarting};
    loadingSystem->SceneUnusable += {this, &LabelTrial::OnSceneUnusable};
}

void LabelTrial::OnLoadingStarting(const LoadingSystem::LoadStart& start) {
    start.process->DoWhenErrorOccured({this, [this](const std::exception_ptr& error) { Fail(error); }});
}

void LabelTrial::OnSceneUnusable(const SceneReferencePtr& /*scene*/, const std::string& reason) {
    Fail(reason);
}

void LabelTrial::Step() {
    if (_failure) {
        TakeBack(*std::exchange(_failure, std::nullopt));
        return;
    }
    if (_isConfirming) {
        Confirm();
        return;
    }
    if (!IsOnTrial()) {
        SetStepping(false);
        return;
    }
    if (IsRoomsScreenTakingInput()) {
        _isConfirming = true;
        Confirm();
        return;
    }
    for (const InUse& inUse : _inUse) {
        if (ContentCache* cache = inUse.download->Cache()) {
            std::int64_t budget = ConfirmingBudget;
            cache->PrepareConfirm(budget);
        }
    }
    if (FrameTime::UnscaledTime() - _beganAt > Patience) {
        TakeBack(fmt::format("the rooms screen did not take input within {} s of the downloads' end", Patience));
    }
}

void LabelTrial::Confirm() {
    bool isDone = true;
    for (const InUse& inUse : _inUse) {
        try {
            if (ContentCache* cache = inUse.download->Cache()) {
                std::int64_t budget = ConfirmingBudget;
                isDone = cache->Confirm(budget) && isDone;
            }
        } catch (const Error& error) {
            // Still on trial at the next start, which confirms it again, if the record did not say so.
            Log::Warning(error.what());
        }
    }
    if (isDone) {
        _isConfirming = false;
        SetStepping(false);
    }
}

bool LabelTrial::IsOnTrial() const {
    return std::ranges::any_of(_inUse, [](const InUse& inUse) { return IsLabelOnTrial(inUse); });
}

void LabelTrial::TakeBack(const std::string& reason) {
    const bool isTrialOnly = IsOnTrial();
    std::vector<InUse> kept;
    for (InUse& inUse : _inUse) {
        if (isTrialOnly && !IsLabelOnTrial(inUse)) {
            kept.push_back(std::move(inUse));
            continue;
        }
        Log::Warning(fmt::format("[LabelTrial] '{}' is taken out of use, and the game starts again without it: {}",
                                 inUse.label, reason));
        try {
            inUse.download->Cache()->TakeBack(reason);
            DropRefused(inUse.download);
        } catch (const Error& error) {
            // It is out of the content tree all the same; only a later start may try it again.
            Log::Warning(error.what());
        }
    }
    _inUse = std::move(kept);
    SetStepping(false);
    Reload();
}

void LabelTrial::Reload() {
    if (const Ref<LoadingSystem> loadingSystem = std::exchange(_loadingSystem, {})) {
        loadingSystem->ReloadGame();
        return;
    }
    // Nothing has been loaded through the loader yet: the start screen is still up, and goes on anew.
    ProjectContext::DisposeContext();
    SceneManager::LoadAsync(Assets::FirstScene(), LoadSceneMode::Single);
}

void LabelTrial::SetStepping(bool isStepping) {
    if (std::exchange(_isStepping, isStepping) == isStepping) {
        return;
    }
    if (isStepping) {
        Application::On(FramePhase::EndOfFrame) += {this, &LabelTrial::Step};
        Log::Written() += {this, &LabelTrial::OnLogWritten};
    } else {
        Application::On(FramePhase::EndOfFrame) -= {this, &LabelTrial::Step};
        Log::Written() -= {this, &LabelTrial::OnLogWritten};
    }
}

void LabelTrial::DropRefused(std::shared_ptr<ContentDownload> download) {
    if (_dropping.empty()) {
        Application::On(FramePhase::EndOfFrame) += {this, &LabelTrial::GoOnDropping};
    }
    _dropping.push_back(std::move(download));
}

void LabelTrial::GoOnDropping() {
    // The record said what was taken back as it was: a run that ends before the files are gone leaves them to the next
    // start, which drops what its record does not name.
    std::erase_if(_dropping, [](const std::shared_ptr<ContentDownload>& download) {
        try {
            std::int64_t budget = ConfirmingBudget;
            ContentCache& cache = *download->Cache();
            return cache.DropTheRest(budget) && cache.SaveStamps(budget);
        } catch (const Error& error) {
            Log::Warning(error.what());
            return true;
        }
    });
    if (_dropping.empty()) {
        Application::On(FramePhase::EndOfFrame) -= {this, &LabelTrial::GoOnDropping};
    }
}

void LabelTrial::OnLogWritten(const LogEntry& entry) {
    // An error that a callback threw and the frame went on from: on the way to the rooms, one is all it takes.
    if (entry.level >= LogLevel::Error && IsOnTrial()) {
        Fail(entry.message);
    }
}

}

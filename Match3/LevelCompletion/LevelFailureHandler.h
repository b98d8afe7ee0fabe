#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Core.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Core/ResourceLoading/IResourcePreloader.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class BaseLoadingSequenceM3;
}

namespace Kestrane::Core::Runtime::inline Popups {
class PopupSystem;
}
namespace Kestrane::Core::Runtime::inline SceneLoading {
class LoadingSequenceMeta;
class SceneReference;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompletionSystem;
class LevelFailureSystem;
}

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

enum class DebriefingDecisionType { Replay, Close };

class PurchasePlaceExtensions {
public:
    static std::string ToAnalyticsId(DebriefingDecisionType decision);
};

/// Offers more moves when they run out, and goes back to the rooms when the level is lost.
class LevelFailureHandler final : public BaseBehaviour,
                                  public virtual IInjectable,
                                  public virtual IInitable,
                                  public virtual IDisposable,
                                  public IResourcePreloader {
public:
    static void Describe(Type<LevelFailureHandler>& type);

    /// Asks the game to show that popup, and to call back with whether the player took more moves.
    Event<const std::shared_ptr<SceneReference>&, const Action<bool>&> OnOutOfMovesUI;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;
    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override;

    /// How often the player has taken more moves in this level.
    int TriesCount() const { return _tryCount; }
    void ExitOutOfMovesPopup();
    void OnDebriefingClosed(DebriefingDecisionType decision);

private:
    void OnLevelFailing(const InvocationHandle& handle);
    void OnPurchaseResult(bool isPurchased);
    void ReleaseFailingHandle();
    void ReturnToRooms();

    std::shared_ptr<SceneReference> _outOfMovesPopupScene;

    Ref<LevelFailureSystem> _levelFailureSystem;
    Ref<LevelCompletionSystem> _levelCompletionSystem;
    Ref<LoadingSequenceMeta> _loadingSequenceMeta;
    Ref<BaseLoadingSequenceM3> _loadingSequenceM3;
    Ref<PopupSystem> _popupSystem;

    InvocationHandle _levelFailingHandle;
    int _tryCount = 0;
    bool _isLeaving = false;
};

}

#pragma once

#include "Core/Core.h"
#include "Core/SceneLoading/SceneReference.h"

namespace Kestrane::Core::Runtime::inline Popups {
class PopupSystem;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelFailureHandler;
class LevelRewardSequence;
}

namespace Kestrane::Game::Runtime::inline UI {

/// Answers the end of a won level with the win popup, for as long as its scene's context lives.
class LevelRewardSequencePopupsDelegate final : public BaseBehaviour,
                                                public virtual IDisposable,
                                                public virtual IInitable,
                                                public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// The popup reports `sequenceEndedCallback` when the player is done with it.
    void OnCompleteUI(const SceneReferencePtr& popup, const Action<>& sequenceEndedCallback);

private:
    Ref<PopupSystem> _popupSystem;
    Ref<LevelRewardSequence> _levelRewardSequence;
};

/// Answers running out of moves with the out-of-moves popup, which reports once, when it has closed.
class OutOfMovesUIEventHandler final : public BaseBehaviour,
                                       public virtual IInitable,
                                       public virtual IDisposable,
                                       public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    void OnOutOfMovesUI(const SceneReferencePtr& popup, const Action<bool>& outOfMovesResult);

private:
    Ref<LevelFailureHandler> _levelFailureHandler;
    Ref<PopupSystem> _popupSystem;
};

}

#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Core.h"
#include "Core/Inventory/Reward.h"
#include "Core/ResourceLoading/IResourcePreloader.h"

namespace Kestrane::Core::Runtime::inline Audio {
class AudioSystemPlayer;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
class LevelDifficulty;
}

namespace Kestrane::Core::Runtime::inline DataVariables {
class DataVariablesManager;
}
namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsContext;
class GameControlsMode;
class GameControlsSystem;
}
namespace Kestrane::Core::Runtime::inline Inventory {
class CountedItem;
class CountedItemInstanceContainer;
}
namespace Kestrane::Core::Runtime::inline Invocation {
class ActionDisposable;
}
namespace Kestrane::Core::Runtime::inline Popups {
class PopupSystem;
}
namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneReference;
}
namespace Kestrane::Engine {
class AudioSource;
}
namespace Kestrane::Match3::Runtime::inline Sounds {
class Match3Sounds;
}

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

/// What follows a win: the level's reward, a short first popup, the win music, and then the win screen.
class LevelRewardSequence : public BaseBehaviour,
                            public virtual IInjectable,
                            public virtual IInitable,
                            public virtual IDisposable,
                            public IResourcePreloader {
public:
    static void Describe(Type<LevelRewardSequence>& type);

    /// Asks the game to show the final popup, and to call back when the player is done with it.
    Event<const std::shared_ptr<SceneReference>&, const Action<>&> OnCompleteUI;
    Event<> Performing;
    Event<> Performed;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override { FullUnlock(); }
    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override;

    bool IsSequencePlaying() const { return _isSequencePlaying; }
    void SetSequencePlaying(bool isPlaying) { _isSequencePlaying = isPlaying; }

    /// Receives the level's reward, before anything of the win is shown.
    virtual void OnLevelSucceeded();
    Routine Perform();
    void ReceiveVideoRewards(int bonusRewardAmount);

private:
    Routine ShowInitialPopup();
    void OnSequenceEnded();
    void FullUnlock();
    void ShowTrueCount(const std::shared_ptr<CountedItem>& item) const;

    std::shared_ptr<SceneReference> _initialPopup;
    float _initialPopupShowingDuration = 0;
    std::shared_ptr<GameControlsMode> _mode;
    std::shared_ptr<SceneReference> _finalPopup;
    Ref<AudioSystemPlayer> _audio;
    Ref<AudioSource> _match3EpilogueWinAudioSource;

    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
    Ref<GameControlsSystem> _gameControlsSystem;
    Ref<PopupSystem> _popupSystem;
    Ref<RewardInstanceContainer> _rewardInstanceContainer;
    Ref<Match3Sounds> _match3Sounds;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
    Ref<DataVariablesManager> _dataVariablesManager;

    /// Kept, because the next level is already the current one when this scene is disposed.
    std::shared_ptr<LevelDifficulty> _difficulty;
    std::shared_ptr<Reward::Instance> _reward;
    std::shared_ptr<ActionDisposable> _modeDisableHandle;
    std::shared_ptr<GameControlsContext> _controlsContext;
    bool _isSequencePlaying = false;
};

/// Something that may add a reward to a level.
class BaseRewardProducer : public BaseBehaviour {
public:
    virtual bool CanProduceReward() const = 0;
    virtual std::shared_ptr<Reward> GetReward() = 0;
};

}

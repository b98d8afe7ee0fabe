#pragma once

#include "Core/Popups/Popup.h"

namespace Kestrane::Core::Runtime::inline Audio {
class AudioSourceProviderController;
}
namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class SimpleAnimation;
}
namespace Kestrane::Engine {
class Button;
class TapGesture;
}
namespace Kestrane::Game::Runtime::inline Advertisement {
class AdsManager;
class InterstitialPlacement;
}
namespace Kestrane::Game::Runtime::inline Haptic {
class HapticSystem;
class HapticType;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridAnimator;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class BaseLoadingSequenceM3;
}

namespace Kestrane::Game::Runtime::inline Popups {

/// The win screen. Once it has appeared the player either goes on to the next level or taps anywhere to finish; an
/// end-of-level ad may come in between. Only one of the two ways runs per show.
class MissionCompletePopup final : public Popup {
public:
    class Args : public Popup::Args {
    public:
        /// The player finished without choosing the next level.
        Action<> SequenceEnded;
    };

    static void Describe(Type<MissionCompletePopup>& type);

    void InjectDependencies(DependencyContainer& container) override;

    /// The next-level button's click.
    void LoadNextLevel();

protected:
    void Initialize(const PopupArgsPtr& args) override;
    void OnShowing() override;
    void OnHidden() override;

private:
    void OnPopupShown(Ref<Popup> popup);
    Routine AppearSequence();
    Routine ShowTapToContinue();
    Routine ReceiveRewards();
    void OnSkippingByTapGesture();
    void OnSequenceFinished();
    void EndSequence();
    void SetNextLevelButtonInteractable(bool isInteractable) const;
    void UnsubscribeTap();

    Ref<SimpleAnimation> _tapToContinueAnimation;
    float _tapToContinueAppearDelay = 0;
    Ref<TapGesture> _tapGesture;
    Ref<Button> _nextLevelButton;
    std::shared_ptr<HapticType> _openPopupHapticType;
    std::shared_ptr<InterstitialPlacement> _endOfLevelPlacement;

    Ref<GridAnimator> _gridAnimator;
    Ref<HapticSystem> _hapticSystem;
    Ref<BaseLoadingSequenceM3> _loadingSequence;
    Ref<AdsManager> _adsManager;
    Ref<AudioSourceProviderController> _backgroundMusicPlayer;

    bool _isSkipping = false;
    bool _loadNextLevel = false;
    std::shared_ptr<Args> _args;
};

}

#pragma once

#include "Core/Core.h"
#include "Core/GameControls/GameControl.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class SimpleAnimation;
}
namespace Kestrane::Engine {
class Toggle;
}

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsSystem;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// The toggle on its object folds the other buttons of the heads-up display away.
class OptionsButtonController final : public BaseBehaviour,
                                      public virtual IInjectable,
                                      public virtual IInitable,
                                      public virtual IDisposable {
public:
    static void Describe(Type<OptionsButtonController>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnToggleChanged(bool isOn);
    void OnGameControlChanged(GameControl::State state);
    void OnActivityControlChanged(GameControl::State state);

    /// The toggle works while this is unlocked.
    std::shared_ptr<GameControl> _activityControl;
    std::vector<Ref<SimpleAnimation>> _childAnimations;
    /// The toggle goes off when one of these is unlocked.
    std::vector<std::shared_ptr<GameControl>> _hideOnModes;

    Ref<GameControlsSystem> _gameControlsSystem;
    Ref<Toggle> _toggle;
    bool _isVisible = false;
};

}

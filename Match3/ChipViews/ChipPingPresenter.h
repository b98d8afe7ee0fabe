/*
 * Declares the shared part of views that play a ping when a cell holding one of their chips is
 * tapped. A derived class supplies the animation, while the handlers here take in changes of the
 * presented chip, of a chip's cell, and taps on a cell.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControl;
class GameControlsSystem;
}

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

class ChipAudioController;
class ChipPresenter;

/// Base of views that answer a tap on the cell of any of their chips.
class ChipPingPresenter : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<ChipPingPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void SetChips(std::vector<Ref<ChipComponent>> chips);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Pure virtual, so a concrete view must supply it; it receives the cell, not the chip.
    virtual void PlayPingAnim(Ref<CellComponent> cell) = 0;

private:
    void Subscribe(const Ref<ChipComponent>& chip);
    void Unsubscribe(const Ref<ChipComponent>& chip);
    void MoveTapHandler(const Ref<CellComponent>& from, const Ref<CellComponent>& to);
    // The new chip comes first, in the order in which ChipPresenter raises PresentingChipChanged.
    void OnPresentingChipChanged(Ref<ChipComponent> newChip, Ref<ChipComponent> previousChip);
    void OnCellChanged(Ref<ChipComponent> chip, Ref<CellComponent> previousCell);
    void OnCellTapped(Ref<CellComponent> cell);

    Ref<ChipAudioController> _audioController;
    std::string _audioEventName;

    Ref<GameControlsSystem> _gameControlsSystem;
    std::shared_ptr<GameControl> _activityControl;
    Ref<ChipPresenter> _presenter;
    std::vector<Ref<ChipComponent>> _chips;
};

}

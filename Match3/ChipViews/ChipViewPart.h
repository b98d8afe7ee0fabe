#pragma once

#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// A component of a chip's view that, while it is enabled, listens to whichever chip the view presents.
class ChipViewPart : public BaseBehaviour {
public:
    static void Describe(Type<ChipViewPart>& type);

    /// How a view part moves to another chip, for those of other bases too: `detach` for the chip that it leaves and
    /// `attach` for the new one, nothing when it stays on the same.
    template <class Detach, class Attach>
    static void Follow(Ref<ChipComponent>& followed, Ref<ChipComponent> chip, Detach&& detach, Attach&& attach) {
        if (chip == followed) {
            return;
        }
        if (const Ref<ChipComponent> previous = std::exchange(followed, chip)) {
            detach(*previous);
        }
        if (chip) {
            attach(*chip);
        }
    }

protected:
    /// On this object or above it.
    ChipPresenter& Presenter() const;
    /// The chip that it is attached to.
    Ref<ChipComponent> Chip() const { return _chip; }

    void OnEnable() override;
    void OnDisable() override;
    virtual void AttachTo(ChipComponent& chip) = 0;
    virtual void DetachFrom(ChipComponent& chip) = 0;
    void Follow(Ref<ChipComponent> chip);

private:
    void OnPresentingChipChanged(Ref<ChipComponent> newChip, Ref<ChipComponent> /*previousChip*/) { Follow(newChip); }

    mutable Ref<ChipPresenter> _presenter;
    Ref<ChipComponent> _chip;
};

}

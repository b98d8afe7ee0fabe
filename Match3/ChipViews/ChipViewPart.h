#pragma once

#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// A component of a chip's view that, while it is enabled, listens to whichever chip the view presents.
class ChipViewPart : public BaseBehaviour {
public:
    static void Describe(Type<ChipViewPart>& type);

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

/*
 * Keeps a part bound to the presented chip by subscribing while enabled.
 */
#include "Match3/ChipViews/ChipViewPart.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

void ChipViewPart::Describe(Type<ChipViewPart>& type) {
    type.Is<BaseBehaviour>();
}

ChipPresenter& ChipViewPart::Presenter() const {
    // Looked up on first use, then kept.
    if (_presenter.IsEmpty()) {
        _presenter = GetComponentInParent<ChipPresenter>();
    }
    return *_presenter;
}

void ChipViewPart::OnEnable() {
    Presenter().PresentingChipChanged += {this, &ChipViewPart::OnPresentingChipChanged};
    // The event reports only changes, so a chip already presented is picked up here.
    Follow(Presenter().Chip());
}

void ChipViewPart::OnDisable() {
    Presenter().PresentingChipChanged -= {this, &ChipViewPart::OnPresentingChipChanged};
    // Following nothing makes DetachFrom run for the current chip.
    Follow(nullptr);
}

void ChipViewPart::Follow(Ref<ChipComponent> chip) {
    Follow(
        _chip, chip, [this](ChipComponent& previous) { DetachFrom(previous); },
        [this](ChipComponent& next) { AttachTo(next); });
}

}

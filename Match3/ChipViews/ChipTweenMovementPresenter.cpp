/*
 * Animates a chip's view towards the chip when the chip reports a movement of the configured type.
 * OnMoving locks the movement's handle, starts a follow tween and sometimes a scale tween, and
 * EndMove gives the lock back on completion or disposal. At most one lock is held, and a new move
 * replaces the running one.
 */
#include "Match3/ChipViews/ChipTweenMovementPresenter.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ChipTweenMovementPresenterSettings);
KESTRANE_TYPE(ChipTweenMovementPresenter);

void ChipTweenMovementPresenterSettings::Describe(Type<ChipTweenMovementPresenterSettings>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_movingTime", &ChipTweenMovementPresenterSettings::_movingTime)
        .Field("_chipAboveScale", &ChipTweenMovementPresenterSettings::_chipAboveScale)
        .Field("_chipUnderScale", &ChipTweenMovementPresenterSettings::_chipUnderScale)
        .Field("_easing", &ChipTweenMovementPresenterSettings::_easing)
        .Field("_scaleEasing", &ChipTweenMovementPresenterSettings::_scaleEasing)
        .Field("_chipMovementType", &ChipTweenMovementPresenterSettings::_chipMovementType);
}

void ChipTweenMovementPresenter::Describe(Type<ChipTweenMovementPresenter>& type) {
    type.Is<ChipViewPart, IDisposable>().Field("_movementSettings", &ChipTweenMovementPresenter::_movementSettings);
}

void ChipTweenMovementPresenter::Dispose() {
    CancelTweens();
    // The tween was cancelled and can't be counted on to complete, so the lock is released by
    // hand.
    EndMove();
}

void ChipTweenMovementPresenter::AttachTo(ChipComponent& chip) {
    chip.Moving += {this, &ChipTweenMovementPresenter::OnMoving};
}

void ChipTweenMovementPresenter::DetachFrom(ChipComponent& chip) {
    chip.Moving -= {this, &ChipTweenMovementPresenter::OnMoving};
}

void ChipTweenMovementPresenter::OnMoving(ChipMovementType type, const InvocationHandle& handle, bool isSwapped) {
    const ChipTweenMovementPresenterSettings& settings = Required(_movementSettings);
    // A movement of another type takes no lock here, so this part neither delays it nor disturbs a
    // running tween.
    if (type != settings.GetChipMovementType()) {
        return;
    }
    // The new lock is in place before the old one is set aside, and EndMove will now see only the
    // new one.
    const InvocationHandle overtaken = std::exchange(_movingEndHandle, handle->Lock());
    CancelTweens();
    _moveTween = Tweens::Follow(this, Chip()->GetTransform(), settings.MovingTime())
                     .OnComplete({this, &ChipTweenMovementPresenter::EndMove});
    settings.GetEasing().SetupDescriptor(_moveTween);
    // Other types get no scale tween; one left from an earlier move has been cancelled above.
    if (type == ChipMovementType::Moving) {
        // A swapped chip takes the above scale, the other the under scale, both over the same time
        // as the move.
        const float scale = isSwapped ? settings.ChipAboveScale() : settings.ChipUnderScale();
        _scaleTween = Tweens::Scale(this, {scale, scale, 1}, settings.MovingTime());
        settings.ScaleEasing().SetupDescriptor(_scaleTween);
    }
    if (overtaken) {
        // Released last, because listeners may react at once and should find the new move already
        // set up.
        overtaken->Unlock();
    }
}

void ChipTweenMovementPresenter::CancelTweens() {
    _moveTween.Cancel();
    _scaleTween.Cancel();
}

// Clears the field before unlocking, so a repeated call, or a new move started by a listener, is
// handled correctly.
void ChipTweenMovementPresenter::EndMove() {
    if (const InvocationHandle handle = std::exchange(_movingEndHandle, nullptr)) {
        handle->Unlock();
    }
}

}

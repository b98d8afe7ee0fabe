/*
 * Pairs an asset of tween tuning values with the view part that declares the movement tweens. The
 * part derives from ChipViewPart, so its chip is handed over through AttachTo and taken back
 * through DetachFrom as the view changes chips.
 */
#pragma once

#include "Core/Tweening/Easing.h"
#include "Match3/ChipViews/ChipViewPart.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

class ChipTweenMovementPresenterSettings final : public BaseScriptableObject {
public:
    static void Describe(Type<ChipTweenMovementPresenterSettings>& type);

    float MovingTime() const { return _movingTime; }
    // The scales of the two chips of a swap.
    float ChipAboveScale() const { return _chipAboveScale; }
    // Below 1 by default, so with the defaults one chip of a swap grows to 1.2 while the other
    // shrinks to 0.8.
    float ChipUnderScale() const { return _chipUnderScale; }
    const Easing& GetEasing() const { return _easing; }
    const Easing& ScaleEasing() const { return _scaleEasing; }
    ChipMovementType GetChipMovementType() const { return _chipMovementType; }

private:
    float _movingTime = 0.2F;
    float _chipAboveScale = 1.2F;
    float _chipUnderScale = 0.8F;
    Easing _easing;
    Easing _scaleEasing;
    ChipMovementType _chipMovementType = ChipMovementType::Immediate;
};

/// Plays one type of its chip's movements as a tween of fixed length.
class ChipTweenMovementPresenter final : public ChipViewPart, public virtual IDisposable {
public:
    static void Describe(Type<ChipTweenMovementPresenter>& type);

    void Dispose() override;

private:
    // Called by the base with a chip that exists, on enabling and on a change of chip, after
    // DetachFrom for the former one.
    void AttachTo(ChipComponent& chip) override;
    void DetachFrom(ChipComponent& chip) override;
    void OnMoving(ChipMovementType type, const InvocationHandle& handle, bool isSwapped);
    void CancelTweens();
    void EndMove();

    std::shared_ptr<ChipTweenMovementPresenterSettings> _movementSettings;

    Tween _moveTween;
    Tween _scaleTween;
    InvocationHandle _movingEndHandle;
};

}

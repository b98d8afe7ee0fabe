/*
 * Moves a view after its chip and keeps the chip's step locked until the view has caught up.
 * OnMoving locks the step's handle and starts a flight of the mover for a fall, or a chain of
 * animator states for a teleport. EndStep gives the lock back when the flight stops or the exit
 * state is entered. The end of a step also schedules a reset for the next frame, which a following
 * step cancels, so a fall over several cells can keep its speed.
 */
#include "Match3/ChipViews/ChipFallingPresenter.h"

#include "Match3/ChipViews/ChipMover.h"
#include "Match3/Gravity/GravitySystem.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ChipFallingPresenter);

void ChipFallingPresenter::Describe(Type<ChipFallingPresenter>& type) {
    type.Is<ChipViewPart, IInjectable, IDisposable>()
        .Field("_fallingParameterName", &ChipFallingPresenter::_fallingParameterName)
        .Field("_speedDecrease", &ChipFallingPresenter::_speedDecrease)
        .Field("_minSpeed", &ChipFallingPresenter::_minSpeed)
        .Field("_teleportationTriggerName", &ChipFallingPresenter::_teleportationTriggerName)
        .Field("_teleportingEndTriggerName", &ChipFallingPresenter::_teleportingEndTriggerName)
        .Field("_teleportingStateName", &ChipFallingPresenter::_teleportingStateName)
        .Field("_teleportExitStateName", &ChipFallingPresenter::_teleportExitStateName);
}

void ChipFallingPresenter::InjectDependencies(DependencyContainer& container) {
    _gravitySystem = container.Resolve<GravitySystem>();
}

void ChipFallingPresenter::Dispose() {
    Follow(nullptr);
    // A step that is still held is released, so that nothing waits for a disposed view.
    EndStep();
}

void ChipFallingPresenter::Awake() {
    _mover = GetComponentInChildren<ChipMover>();
}

void ChipFallingPresenter::OnEnable() {
    ChipViewPart::OnEnable();
    Presenter().AddAnimationStateEnterHandler(_teleportingStateName, {this, &ChipFallingPresenter::OnTeleporting});
    Presenter().AddAnimationStateEnterHandler(_teleportExitStateName, {this, &ChipFallingPresenter::OnTeleportExit});
}

void ChipFallingPresenter::OnDisable() {
    ChipViewPart::OnDisable();
    Presenter().RemoveAnimationStateEnterHandler(_teleportingStateName, {this, &ChipFallingPresenter::OnTeleporting});
    Presenter().RemoveAnimationStateEnterHandler(_teleportExitStateName, {this, &ChipFallingPresenter::OnTeleportExit});
}

void ChipFallingPresenter::AttachTo(ChipComponent& chip) {
    chip.Moving += {this, &ChipFallingPresenter::OnMoving};
    chip.Moved += {this, &ChipFallingPresenter::OnMoved};
}

void ChipFallingPresenter::DetachFrom(ChipComponent& chip) {
    chip.Moving -= {this, &ChipFallingPresenter::OnMoving};
    chip.Moved -= {this, &ChipFallingPresenter::OnMoved};
    // A view that has left its chip has no place to snap to.
    _moverResetRoutine.Stop();
}

void ChipFallingPresenter::OnMoving(ChipMovementType type, const InvocationHandle& handle, bool /*isSwapped*/) {
    // Other kinds of movement are not locked, so this presenter does not hold them up.
    if (type != ChipMovementType::Falling && type != ChipMovementType::Teleportation) {
        return;
    }
    // MoveTo replaces the mover's callback without calling it, so the EndStep of a flight that is
    // overtaken would not come. Its handle is therefore taken out here and unlocked at the end,
    // once the new step is under way with its own lock.
    const InvocationHandle overtaken = std::exchange(_movingEndHandle, handle->Lock());
    _moverResetRoutine.Stop();
    if (type == ChipMovementType::Falling) {
        Fall();
    } else {
        TeleportingIn.Raise(&Presenter());
        if (!Presenter().SetTrigger(_teleportationTriggerName)) {
            // No animator will reach the teleport's states.
            Presenter().ResetPosition();
            EndStep();
        }
    }
    if (overtaken) {
        overtaken->Unlock();
    }
}

void ChipFallingPresenter::OnMoved(Ref<ChipComponent> /*chip*/, ChipMovementType type) {
    if (type == ChipMovementType::Falling) {
        Presenter().SetBool(_fallingParameterName, false);
        ScheduleReset();
    }
}

void ChipFallingPresenter::Fall() {
    const Vector3 target = Chip()->GetTransform()->Position();
    const Vector3 heading = Math::Normalized(target - GetTransform()->Position());
    // A heading of (0.1, -0.99) rounds to (0, -1). An offset of (0, 0) has no direction to show,
    // so the animator is then left as it is.
    if (const Vector2Int offset(Math::RoundToInt(heading.x), Math::RoundToInt(heading.y)); offset != Vector2Int()) {
        Presenter().SetAnimationDirection(DirectionExtensions::GetDirection(offset));
        Presenter().SetBool(_fallingParameterName, true);
    }

    // A chip starts slower than the one falling ahead of it. With the default values, a lead speed
    // of 6 gives 6 - 2 = 4, and a lead speed of 1 gives the minimum of 0 instead of -1. With no
    // such chip the mover goes on at the speed it already has.
    const Ref<ChipComponent> ahead = _gravitySystem->FindPreviousFallingChip(Chip());
    if (ahead && ahead->Presenter() && ahead->Presenter()->FallingPresenter()) {
        const float leadSpeed = ahead->Presenter()->FallingPresenter()->_mover->CurrentSpeed();
        _mover->SetCurrentSpeed(std::max(leadSpeed - _speedDecrease, _minSpeed));
    }
    _mover->MoveTo(target, {this, [this](Ref<ChipMover> /*mover*/) { EndStep(); }});
}

void ChipFallingPresenter::OnTeleporting() {
    // The reset comes before the event, so listeners of TeleportingOut meet the view after it.
    Presenter().ResetPosition();
    TeleportingOut.Raise(&Presenter());
    Presenter().SetTrigger(_teleportingEndTriggerName);
}

void ChipFallingPresenter::OnTeleportExit() {
    // First, so that a step which follows at once can call it off.
    ScheduleReset();
    EndStep();
}

void ChipFallingPresenter::EndStep() {
    // Several paths may try to end the same step; the first takes the handle and later ones find
    // null.
    if (const InvocationHandle handle = std::exchange(_movingEndHandle, nullptr)) {
        handle->Unlock();
    }
}

void ChipFallingPresenter::ScheduleReset() {
    _moverResetRoutine.Stop();
    if (Chip() && IsActiveAndEnabled()) {
        _moverResetRoutine = StartRoutine(ResetNextFrame());
    }
}

Routine ChipFallingPresenter::ResetNextFrame() {
    // The wait leaves time for OnMoving to stop this routine. Without it, a long fall could drop
    // back to the base speed at each cell.
    co_await NextFrame();
    Presenter().ResetPosition();
    _mover->ResetParameters();
}

}

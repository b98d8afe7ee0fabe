#pragma once

#include "Match3/ChipViews/ChipViewPart.h"

namespace Kestrane::Match3::Runtime::inline Gravity {
class GravitySystem;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

class ChipMover;

/// Makes a view follow its chip through falls and teleports, and holds each step until the view has arrived.
class ChipFallingPresenter final : public ChipViewPart, public virtual IInjectable, public virtual IDisposable {
public:
    static void Describe(Type<ChipFallingPresenter>& type);

    Event<Ref<ChipPresenter>> TeleportingIn;
    Event<Ref<ChipPresenter>> TeleportingOut;

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AttachTo(ChipComponent& chip) override;
    void DetachFrom(ChipComponent& chip) override;

    void OnMoving(ChipMovementType type, const InvocationHandle& handle, bool isSwapped);
    void OnMoved(Ref<ChipComponent> chip, ChipMovementType type);
    void Fall();
    void OnTeleporting();
    void OnTeleportExit();
    void EndStep();
    void ScheduleReset();
    Routine ResetNextFrame();

    std::string _fallingParameterName = "IsFalling";
    /// How much slower it starts than the chip that falls ahead of it.
    float _speedDecrease = 2;
    float _minSpeed = 0;
    std::string _teleportationTriggerName = "OnTeleportation";
    std::string _teleportingEndTriggerName = "OnTeleportingEnd";
    std::string _teleportingStateName = "Teleporting";
    std::string _teleportExitStateName = "TeleportExit";

    Ref<GravitySystem> _gravitySystem;
    Ref<ChipMover> _mover;
    InvocationHandle _movingEndHandle;
    RoutineHandle _moverResetRoutine;
};

}

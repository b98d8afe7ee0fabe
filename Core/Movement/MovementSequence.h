#pragma once

#include "Core/Core.h"
#include "Core/Movement/MovementController.h"

namespace Kestrane::Core::Runtime::inline Movement {

/// Flies its object to a target through its movers, one after another.
class MovementSequence final : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<MovementSequence>& type);

    Vector3 StartPosition() const { return _startPosition; }
    void SetStartPosition(Vector3 position) { _startPosition = position; }
    Vector3 TargetPosition() const { return _targetPosition; }
    void SetTargetPosition(Vector3 position) { _targetPosition = position; }
    bool IsMoving() const { return _controllerIdx < _controllers.size(); }
    /// The durations of all movers, disabled ones too; speeds are ignored.
    float GetTotalTime() const;
    /// The running mover; empty when idle.
    Ref<MovementController> GetController() const;

    /// The object keeps its own z. A flight that takes no time raises `Finished` before `Started`.
    void Move(Vector3 end, bool destroyOnFinish);
    void Move(Vector3 start, Vector3 end, bool destroyOnFinish);
    /// Raises nothing.
    void Stop();
    /// Ends the flight where it is, as if it had arrived.
    void Finish();

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

    Event<MovementSequence&> Started;
    /// From 0 to 1, in equal shares for all movers.
    Event<MovementSequence&, float> Updated;
    Event<MovementSequence&> Finished;
    CallList<> FinishedEvent;

private:
    static constexpr std::size_t Idle = std::numeric_limits<std::size_t>::max();

    void BeginNextController();
    void OnControllerUpdated(float ratio);
    void OnControllerFinished();

    std::vector<Ref<MovementController>> _controllers;

    Ref<Instantiator> _instantiator;
    std::size_t _controllerIdx = Idle;
    bool _destroyOnFinish = false;
    Vector3 _startPosition;
    Vector3 _targetPosition;
};

}

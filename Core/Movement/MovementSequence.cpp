/*
 * Steps an index through a list of movers, each of which starts the next by raising Finished. An
 * index past the end of the list means idle. Init has to run before the first Move, because it
 * connects the movers' events that drive the index.
 */
#include "Core/Movement/MovementSequence.h"

namespace Kestrane::Core::Runtime::inline Movement {

KESTRANE_TYPE(MovementSequence);

void MovementSequence::Describe(Type<MovementSequence>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>()
        .Field("_controllers", &MovementSequence::_controllers)
        .Field("FinishedEvent", &MovementSequence::FinishedEvent)
        .Method("Stop", &MovementSequence::Stop)
        .Method("Finish", &MovementSequence::Finish);
}

float MovementSequence::GetTotalTime() const {
    float total = 0;
    for (const Ref<MovementController>& controller : _controllers) {
        total += controller->Duration();
    }
    return total;
}

Ref<MovementController> MovementSequence::GetController() const {
    return IsMoving() ? _controllers[_controllerIdx] : nullptr;
}

void MovementSequence::Move(Vector3 end, bool destroyOnFinish) {
    Stop();
    _startPosition = GetTransform()->Position();
    // Only x and y come from the target: from z 2, an end of (3, 4, 9) becomes (3, 4, 2).
    _targetPosition = {end.x, end.y, _startPosition.z};
    _destroyOnFinish = destroyOnFinish;
    _controllerIdx = 0;
    BeginNextController();
    Started.Raise(*this);
}

void MovementSequence::Move(Vector3 start, Vector3 end, bool destroyOnFinish) {
    // Set first, so the z that the flight keeps is that of the given start.
    GetTransform()->SetPosition(start);
    Move(end, destroyOnFinish);
}

void MovementSequence::Stop() {
    if (const Ref<MovementController> controller = GetController()) {
        controller->Stop();
    }
    _controllerIdx = Idle;
}

void MovementSequence::Finish() {
    // Idle before the events go out, so handlers see that the flight is over.
    Stop();
    Finished.Raise(*this);
    FinishedEvent.Raise();
    // The disposal may well call this again.
    if (std::exchange(_destroyOnFinish, false)) {
        _instantiator->DisposeGameObject(GetGameObject());
    }
}

void MovementSequence::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void MovementSequence::Init() {
    for (const Ref<MovementController>& controller : _controllers) {
        // A scene that is kept loaded is initialised again.
        controller->Finished -= {this, &MovementSequence::OnControllerFinished};
        controller->Updated -= {this, &MovementSequence::OnControllerUpdated};
        controller->Finished += {this, &MovementSequence::OnControllerFinished};
        controller->Updated += {this, &MovementSequence::OnControllerUpdated};
    }
    Stop();
}

void MovementSequence::BeginNextController() {
    // Passes over disabled movers: with the second of three disabled, the index goes 0, 2, 3, and
    // 3 finishes the flight. An empty list finishes at once.
    while (IsMoving() && !GetController()->IsEnabled()) {
        ++_controllerIdx;
    }
    if (IsMoving()) {
        // Each mover gets the same final target, so one that ends elsewhere leaves the rest of the
        // way to the next.
        GetController()->Move(_targetPosition, this);
    } else {
        Finish();
    }
}

void MovementSequence::OnControllerUpdated(float ratio) {
    if (IsMoving()) {
        // With four movers, the second at half way gives (1 + 0.5) / 4 = 0.375. Disabled movers
        // keep their share, so the ratio jumps over it.
        Updated.Raise(*this, (static_cast<float>(_controllerIdx) + ratio) / static_cast<float>(_controllers.size()));
    }
}

void MovementSequence::OnControllerFinished() {
    // A report that comes in while idle must not advance the index: Idle is the largest size_t, so
    // adding 1 would wrap to 0 and start the first mover.
    if (IsMoving()) {
        ++_controllerIdx;
        BeginNextController();
    }
}

}

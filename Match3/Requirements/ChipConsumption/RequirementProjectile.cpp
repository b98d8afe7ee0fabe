/*
 * Flies a consumed chip, or an object standing in for it, to its goal's view and reports the
 * landing. `Activate` locks the chip's impact, lets the subclass take its place in `Prepare`, then
 * waits for the view's flight state or starts at once. `OnFlightBegan` calls the subclass's
 * `TakeOff`, which unlocks the impact, and hands the move to `MovementSequence`. The landing runs
 * the `finished` callback and makes the projectile stable again. The base class owns the handlers
 * and the lock, so a subclass's `Dispose` must run the base's too.
 */
#include "Match3/Requirements/ChipConsumption/RequirementProjectile.h"

#include "Core/Movement/MovementSequence.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipAnimatorController.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Hud/RequirementViewProvider.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(ConsumptionRequirementProjectilePresenter);
KESTRANE_TYPE(ConsumptionRequirementDetachViewPresenter);

void RequirementProjectile::Describe(Type<RequirementProjectile>& type) {
    type.Is<BaseBehaviour, IRequirementProjectile, IFieldDestabilizer, IInjectable, IInitable, IDisposable>()
        .Requires<MovementSequence>()
        .Field("_chipStateTrigger", &RequirementProjectile::_chipStateTrigger)
        .Field("_goalFlightState", &RequirementProjectile::_goalFlightState)
        .Method("ForceDestroy", &RequirementProjectile::ForceDestroy);
}

void RequirementProjectile::InjectDependencies(DependencyContainer& container) {
    _requirementViewProvider = container.Resolve<RequirementViewProvider>();
    _instantiator = container.Resolve<Instantiator>();
    _stabilizationSystem = container.Resolve<FieldStabilizationSystem>();
    _sequence = GetComponent<MovementSequence>();
}

void RequirementProjectile::Init() {
    _stabilizationSystem->AddDestabilizer(this);
}

// Handlers come off before `Finish`, so ending the move here does not run `OnFlightEnded`. The
// lock is given back in case the flight never began.
void RequirementProjectile::Dispose() {
    StopListening();
    ReleaseImpactEndHandle();
    if (const Ref<MovementSequence> sequence = std::exchange(_sequence, nullptr)) {
        sequence->Finish();
    }
    if (_stabilizationSystem) {
        _stabilizationSystem->RemoveDestabilizer(this);
    }
}

void RequirementProjectile::Activate(Ref<ChipComponent> chip, const InvocationHandle& impactEndHandle,
                                     Ref<Requirement::Instance> requirement, const Action<>& finished) {
    // Held until `TakeOff`, or until `Dispose` if that comes first.
    _impactEndHandle = impactEndHandle->Lock();
    _requirement = requirement;
    _sequenceFinishedHandler = finished;
    const Ref<ChipPresenter> view = Prepare(chip);
    // Read after `Prepare`, which moves this object onto the chip.
    _movementStartPos = GetTransform()->Position();
    // Set before the event, so a listener that asks `IsStable` gets the new answer.
    _isStable = false;
    Destabilized.Raise();

    if (view && !_chipStateTrigger.empty()) {
        _awaitedView = view;
        // Attached before the trigger is set, so that entering the state cannot be missed. If the
        // trigger is refused, `OnFlightBegan` takes the handler off again.
        view->AddAnimationStateEnterHandler(_goalFlightState, {this, &RequirementProjectile::OnFlightBegan});
        if (view->SetTrigger(_chipStateTrigger)) {
            return;
        }
    }
    // No animation will say when to go.
    OnFlightBegan();
}

void RequirementProjectile::ForceDestroy() {
    if (_sequence) {
        _sequence->Finish();
    }
}

void RequirementProjectile::OnFlightBegan() {
    // The view may enter its flight state again, and that must not start a second flight.
    StopListening();
    // Comes before the check for a target, so the chip's impact is let go even when there is
    // nowhere to fly.
    const Ref<Transform> flown = TakeOff();
    const Ref<RequirementProvider> target = _requirementViewProvider->GetRequirementObject(_requirement);
    if (!flown || !target) {
        // Without a flight the chip still counts: the callback runs now, and the object is
        // disposed of because no landing will follow.
        EndSequence();
        _instantiator->DisposeGameObject(GetGameObject());
        return;
    }
    GetTransform()->SetParent(_requirementViewProvider->GetTransform());
    flown->SetLocalPosition({});
    // Read after the flying object is centred. If the picture is that object itself, the offset is
    // zero and nothing slides; if it is a child, this is the child's own offset.
    _viewInitialOffset = SlidingPicture()->LocalPosition();
    _sequence->Finished += {this, &RequirementProjectile::OnFlightEnded};
    _sequence->Updated += {this, &RequirementProjectile::OnFlightUpdated};
    _sequence->Move(_movementStartPos, target->FlyObject()->Position(), true);
}

void RequirementProjectile::OnFlightUpdated(MovementSequence& /*sequence*/, float ratio) {
    // With an offset of (2, 0, 0), a ratio of 0.25 gives (1.5, 0, 0), and a ratio of 1 gives the
    // centre.
    SlidingPicture()->SetLocalPosition(Math::Lerp(_viewInitialOffset, Vector3(), ratio));
}

void RequirementProjectile::OnFlightEnded(MovementSequence& /*sequence*/) {
    StopListening();
    EndSequence();
}

// The count is committed before the projectile calls itself stable, so whoever hears `Stabilized`
// finds the goal up to date.
void RequirementProjectile::EndSequence() {
    std::exchange(_sequenceFinishedHandler, nullptr)();
    _isStable = true;
    Stabilized.Raise();
}

// Also called when nothing is attached. A handler is matched by object and method, so each removal
// must name the same pair as its addition.
void RequirementProjectile::StopListening() {
    if (const Ref<ChipPresenter> view = std::exchange(_awaitedView, nullptr)) {
        view->RemoveAnimationStateEnterHandler(_goalFlightState, {this, &RequirementProjectile::OnFlightBegan});
    }
    if (_sequence) {
        _sequence->Finished -= {this, &RequirementProjectile::OnFlightEnded};
        _sequence->Updated -= {this, &RequirementProjectile::OnFlightUpdated};
    }
}

void RequirementProjectile::ReleaseImpactEndHandle() {
    // Emptying the field first means one lock is given back once, though both `TakeOff` and
    // `Dispose` call this.
    if (const InvocationHandle handle = std::exchange(_impactEndHandle, nullptr)) {
        handle->Unlock();
    }
}

void ConsumptionRequirementProjectilePresenter::Describe(Type<ConsumptionRequirementProjectilePresenter>& type) {
    type.Is<RequirementProjectile>().Field("_projectilePrefab",
                                           &ConsumptionRequirementProjectilePresenter::_projectilePrefab);
}

void ConsumptionRequirementProjectilePresenter::Dispose() {
    // The base goes first because it cuts off the flight updates, which reach through
    // `_projectile`.
    RequirementProjectile::Dispose();
    GetInstantiator().DisposeGameObject(std::exchange(_projectile, nullptr));
}

Ref<ChipPresenter> ConsumptionRequirementProjectilePresenter::Prepare(Ref<ChipComponent> chip) {
    _chip = chip;
    GetTransform()->SetPosition(chip->GetTransform()->Position());
    return chip->Presenter();
}

Ref<Transform> ConsumptionRequirementProjectilePresenter::TakeOff() {
    // If the chip is gone by now, this object's own place serves, since `Prepare` put it where the
    // chip was.
    const Vector3 position = (_chip ? _chip->GetTransform() : GetTransform())->Position();
    _projectile = GetInstantiator().Instantiate(_projectilePrefab, position, GetTransform());
    // Released last, when the chip's position is no longer needed.
    ReleaseImpactEndHandle();
    return _projectile->GetTransform();
}

void ConsumptionRequirementDetachViewPresenter::Describe(Type<ConsumptionRequirementDetachViewPresenter>& type) {
    type.Is<RequirementProjectile>().Field("_activating", &ConsumptionRequirementDetachViewPresenter::_activating);
}

void ConsumptionRequirementDetachViewPresenter::Dispose() {
    RequirementProjectile::Dispose();
    if (_view) {
        // Undoes the switch-off in `TakeOff`, so the view is not left with a stopped animator.
        _view->SetAnimatorEnabled(true);
    }
}

Ref<ChipPresenter> ConsumptionRequirementDetachViewPresenter::Prepare(Ref<ChipComponent> chip) {
    // With two goals on one chip, the first projectile has taken the view already.
    _view = chip->Presenter() ? chip->DetachView() : nullptr;
    if (_view) {
        GetTransform()->SetPosition(_view->GetTransform()->Position());
        _view->GetTransform()->SetParent(GetTransform());
        _activating.Raise(_view, chip);
    }
    return _view;
}

Ref<Transform> ConsumptionRequirementDetachViewPresenter::TakeOff() {
    // Comes before the null check, as the impact must end even when there is no view to fly.
    ReleaseImpactEndHandle();
    if (!_view) {
        return nullptr;
    }
    _view->FinishAllImpacts();
    _view->GetTransform()->SetParent(GetTransform());
    _view->SetAnimatorEnabled(false);
    return _view->GetTransform();
}

Ref<Transform> ConsumptionRequirementDetachViewPresenter::SlidingPicture() const {
    return _view->GetChipAnimatorController() ? _view->GetChipAnimatorController()->GetTransform()
                                              : _view->GetTransform();
}

void ConsumptionRequirementDetachViewPresenter::OnFlightUpdated(MovementSequence& sequence, float ratio) {
    // The animator is off during the flight, so the ratio sets the animation's time: 0.5 is
    // halfway. The base slides the picture afterwards and so has the last word on its position.
    _view->SetAnimationNormalizedTime(ratio);
    RequirementProjectile::OnFlightUpdated(sequence, ratio);
}

}

#pragma once

#include "Core/Core.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/FieldStabilization/IFieldDestabilizer.h"
#include "Match3/Requirements/ChipConsumption/IRequirementProjectile.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Core::Runtime::inline Movement {
class MovementSequence;
}
namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationSystem;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipViews {
class ChipPresenter;
}
namespace Kestrane::Match3::Runtime::inline Hud {
class RequirementViewProvider;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// What both kinds of projectile do: hold the chip's impact until its view is ready to fly, fly to the goal's view, and
/// keep the board from resting until they land, so that no level ends with a count in the air.
class RequirementProjectile : public BaseBehaviour,
                              public IRequirementProjectile,
                              public virtual IFieldDestabilizer,
                              public virtual IInjectable,
                              public virtual IInitable,
                              public virtual IDisposable {
public:
    static void Describe(Type<RequirementProjectile>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    void Activate(Ref<ChipComponent> chip, const InvocationHandle& impactEndHandle,
                  Ref<Requirement::Instance> requirement, const Action<>& finished) final;
    /// Lands now, if it is flying.
    void ForceDestroy();

    bool IsStable() const override { return _isStable; }
    std::string GetDebugStateDescription() const override { return {}; }

protected:
    /// Takes its place on the chip. Returns the view whose flight state starts the flight, if there is one.
    virtual Ref<ChipPresenter> Prepare(Ref<ChipComponent> chip) = 0;
    /// Makes ready what will fly, and lets the chip's impact end. Returns what will fly, if anything.
    virtual Ref<Transform> TakeOff() = 0;
    /// The picture that slides to the centre of the flying object on the way.
    virtual Ref<Transform> SlidingPicture() const = 0;
    virtual void OnFlightUpdated(MovementSequence& sequence, float ratio);

    void ReleaseImpactEndHandle();
    Instantiator& GetInstantiator() const { return *_instantiator; }

private:
    void OnFlightBegan();
    void OnFlightEnded(MovementSequence& sequence);
    void EndSequence();
    void StopListening();

    std::string _chipStateTrigger = "OnConsumeFlight";
    std::string _goalFlightState = "ConsumeFlight";

    Ref<RequirementViewProvider> _requirementViewProvider;
    Ref<Instantiator> _instantiator;
    Ref<FieldStabilizationSystem> _stabilizationSystem;
    Ref<MovementSequence> _sequence;

    InvocationHandle _impactEndHandle;
    Ref<Requirement::Instance> _requirement;
    Action<> _sequenceFinishedHandler;
    Ref<ChipPresenter> _awaitedView;
    Vector3 _movementStartPos;
    Vector3 _viewInitialOffset;
    bool _isStable = true;
};

/// Flies an object of its own, and lets the chip's view go.
class ConsumptionRequirementProjectilePresenter final : public RequirementProjectile {
public:
    static void Describe(Type<ConsumptionRequirementProjectilePresenter>& type);

    void Dispose() override;

private:
    Ref<ChipPresenter> Prepare(Ref<ChipComponent> chip) override;
    Ref<Transform> TakeOff() override;
    Ref<Transform> SlidingPicture() const override { return _projectile->GetTransform(); }

    Ref<GameObject> _projectilePrefab;
    Ref<ChipComponent> _chip;
    Ref<GameObject> _projectile;
};

/// Takes the chip's own view and flies that.
class ConsumptionRequirementDetachViewPresenter final : public RequirementProjectile {
public:
    using ActivatingEvent = CallList<Ref<ChipPresenter>, Ref<ChipComponent>>;

    static void Describe(Type<ConsumptionRequirementDetachViewPresenter>& type);

    void Dispose() override;

private:
    Ref<ChipPresenter> Prepare(Ref<ChipComponent> chip) override;
    Ref<Transform> TakeOff() override;
    Ref<Transform> SlidingPicture() const override;
    void OnFlightUpdated(MovementSequence& sequence, float ratio) override;

    ActivatingEvent _activating;
    Ref<ChipPresenter> _view;
};

}

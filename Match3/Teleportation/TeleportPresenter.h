#pragma once

#include "Core/Core.h"
#include "Engine/Collections/OrderedMap.h"
#include "Match3/Grid/CellContentAnimatee.h"

namespace Kestrane::Engine {
class ParticleSystem;
class Skeleton;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipViews {
class ChipFallingPresenter;
class ChipPresenter;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Teleportation {
class BaseTeleport;
}

namespace Kestrane::Match3::Runtime::inline Teleportation {

/// Plays a teleport's mouth or exit when a chip passes.
class TeleportPresenter final : public CellContentAnimatee, public virtual IInitable, public virtual IDisposable {
public:
    static void Describe(Type<TeleportPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    Ref<BaseTeleport> GetTeleport() const { return _teleport; }
    void SetTeleport(Ref<BaseTeleport> teleport);

private:
    void OnEnable() override;
    void OnDisable() override { StopWatching(); }

    Routine WatchAtEndOfFrame();
    void StopWatching();
    void Unwatch();
    void OnChipChanged(Ref<CellComponent> cell, Ref<ChipComponent> previous);
    /// Listens to the view of the chip that is in the cell now, and no longer to the one before.
    void WatchChipOf(Ref<CellComponent> cell);
    Event<Ref<ChipPresenter>>& TeleportingEvent(ChipFallingPresenter& view) const;
    void OnTeleporting(Ref<ChipPresenter> chipView);
    Routine PlayTeleportation(Ref<ChipPresenter> chipView);

    std::string _idleAnimationName;
    std::string _teleportAnimationName;
    /// It is an exit's view, not a mouth's.
    bool _isReactingOnTeleportationOut = false;
    Ref<Transform> _effectsContainer;

    Ref<GridSystem> _gridSystem;
    Ref<BaseTeleport> _teleport;
    Ref<Skeleton> _animation;
    std::vector<Ref<ParticleSystem>> _effects;
    /// Both ends, each with the view of the chip in it.
    OrderedMap<Ref<CellComponent>, Ref<ChipFallingPresenter>> _watched;
    RoutineHandle _pendingWatch;
    RoutineHandle _teleportation;
};

}

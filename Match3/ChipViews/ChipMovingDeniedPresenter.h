/*
 * Declares a component that turns the direction of a refused move into an animator trigger, with
 * the moves system as its source of events.
 */
#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"
#include "Match3/Directions/Direction.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Moves {
class MovesSystem;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// Shakes a chip in the direction of a move that was refused.
class ChipMovingDeniedPresenter final : public BaseBehaviour, public virtual IInjectable {
public:
    using DirectionAnimatorTriggerList = KeyValueList<Direction, std::string>;

    static void Describe(Type<ChipMovingDeniedPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoveDenied(Ref<CellComponent> cellFrom, Direction direction);

    // These are defaults for a field that Describe registers under the same name. The strings have
    // to match triggers on the chip view's animator, and a direction without an entry would have
    // no trigger to set.
    DirectionAnimatorTriggerList _directionTriggerList{{Direction::Up, "SwapDeniedUp"},
                                                       {Direction::Down, "SwapDeniedDown"},
                                                       {Direction::Left, "SwapDeniedLeft"},
                                                       {Direction::Right, "SwapDeniedRight"}};
    Ref<MovesSystem> _movesSystem;
};

}

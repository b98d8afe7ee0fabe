/*
 * Declares an action that plays a match by dragging over its cells, and the provider that creates
 * such actions. Each action holds its own match, while both classes get the board's systems by
 * injection and need it before use.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Matching/Match.h"
#include "Match3/PlayerActions/BasePlayerAction.h"
#include "Match3/PlayerActions/BasePlayerActionProvider.h"

namespace Kestrane::Core::Runtime::inline General {
class DataCache;
}
namespace Kestrane::Match3::Runtime::inline BoardInput {
class DragChainInput;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
}
namespace Kestrane::Match3::Runtime::inline PlayerActions {
class ImpactWeightSystem;
}

namespace Kestrane::Match3::Runtime::inline Chain {

/// Dragging a chain over a match.
class ChipChainMatchPlayerAction final : public BaseChipPlayerAction, public virtual IInjectable {
public:
    // The match is only stored here; the systems are still unset until InjectDependencies has run,
    // so neither weighing nor executing may come earlier.
    explicit ChipChainMatchPlayerAction(MatchPtr match) : _match(std::move(match)) {}

    void InjectDependencies(DependencyContainer& container) override;

    const MatchPtr& GetMatch() const { return _match; }
    Routine Execute() override;

private:
    float CalculateWeightInternal() override;

    MatchPtr _match;
    Ref<DragChainInput> _dragChainInput;
    Ref<MatchSystem> _matchSystem;
    Ref<ImpactWeightSystem> _impactWeightSystem;
    // Translates the match's positions into cells when the action executes, not when it is
    // created.
    Ref<GridSystem> _grid;
};

/// Offers the first few matches of the current zone.
class ChipChainMatchPlayerActionProvider final : public BaseChipPlayerActionProvider<ChipChainMatchPlayerAction> {
public:
    void InjectDependencies(DependencyContainer& container) override;

    // Asks the match system directly, without building any actions.
    bool HasPlayerActions() const override;
    void CollectPlayerActions(DataCache& dataCache, std::vector<PlayerActionPtr>& playerActions) override;

private:
    Ref<MatchSystem> _matchSystem;
};

}

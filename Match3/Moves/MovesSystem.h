#pragma once

#include "Core/Core.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/Directions/Direction.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Chain {
class ChainDragSystem;
}

namespace Kestrane::Match3::Runtime::inline Moves {

/// Announces each accepted chain as one move. Counting them is up to the level.
class MovesSystem final : public BaseBehaviour,
                          public virtual IInjectable,
                          public virtual IInitable,
                          public virtual IDisposable {
public:
    /// Before the chain is consumed.
    Event<> MoveSucceed;
    /// A refused chain is no move at all, so chains never raise this.
    Event<Ref<CellComponent>, Direction> MoveDenied;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// Side by side; diagonals do not count.
    static bool IsNear(Ref<CellComponent> from, Ref<CellComponent> to);

private:
    void OnChainAccepted(const std::vector<Ref<CellComponent>>& chain, const InvocationHandle& handle);

    Ref<ChainDragSystem> _chainDragSystem;
};

}

#pragma once

#include "Core/Core.h"
#include "Core/General/OrderedEvent.h"
#include "Core/Invocation/DeferredInvocation.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/BoardInput/DragChainInput.h"
#include "Match3/Moves/MovesSystem.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Chain {

/// Cells in the order they were dragged over.
using CellChain = std::vector<Ref<CellComponent>>;

/// Judges and consumes dragged chains.
class IChainDragHandler {
public:
    virtual ~IChainDragHandler() = default;

    virtual bool IsChainDragSuccess(const CellChain& chain) = 0;
    virtual void HandleChainDrag(const CellChain& chain) = 0;
};

enum class ChainDragFinishedHandlerOrder { DragChainInput, MovesSystem };

/// Stands between the drag input and whatever consumes a chain. A chain counts only if every handler accepts it.
class ChainDragSystem final : public BaseBehaviour, public virtual IDisposable {
public:
    /// With whether the chain was accepted.
    using FinishedHandler = Action<const CellChain&, bool>;

    Event<Ref<CellComponent>> ChainDragStarted;
    /// A chain has been accepted. Locking the handle delays the end of the drag and the consumption.
    Event<const CellChain&, const InvocationHandle&> ChainDragSucceedReaching;

    void Dispose() override { _chainDragHandlers.clear(); }

    void RegisterHandler(Ref<IChainDragHandler> handler) { _chainDragHandlers.push_back(handler); }
    void AddChainDragFinishedHandler(const FinishedHandler& handler, ChainDragFinishedHandlerOrder order) {
        _chainDragFinished.Add(handler, order);
    }
    void RemoveChainDragFinishedHandler(const FinishedHandler& handler) { _chainDragFinished.Remove(handler); }

    void StartChainDrag(Ref<CellComponent> startCell) const { ChainDragStarted.Raise(startCell); }
    /// Works on a copy, since the input clears its own list when it hears that the drag has finished.
    void TryConsumeChain(CellChain chain);

private:
    void OnDisable() override { _chainDragHandlers.clear(); }
    void ConsumeChain(const CellChain& chain);

    std::vector<Ref<IChainDragHandler>> _chainDragHandlers;
    /// The last accepted chain's. One that it replaced still runs when its handle is released.
    std::shared_ptr<DeferredInvocation> _chainConsumedInvocation;
    OrderedEvent<const CellChain&, bool> _chainDragFinished;
};

}

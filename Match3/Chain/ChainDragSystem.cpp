#include "Match3/Chain/ChainDragSystem.h"

#include "Match3/Cell/CellComponent.h"

namespace Kestrane::Match3::Runtime::inline Chain {

KESTRANE_TYPE(ChainDragSystem, BaseBehaviour, IDisposable);

void ChainDragSystem::TryConsumeChain(CellChain chain) {
    // Every handler has its say, even once one has refused. A handler may register another while it answers.
    bool isAccepted = true;
    for (const Ref<IChainDragHandler>& handler : std::vector(_chainDragHandlers)) {
        if (handler) {
            isAccepted = handler->IsChainDragSuccess(chain) && isAccepted;
        }
    }
    if (!isAccepted) {
        _chainDragFinished.Invoke(chain, false);
        return;
    }
    // The invocation keeps its own copy of the chain: the input empties its list once it hears that the drag is over,
    // and that happens before the handlers consume the chain.
    const auto invocation = DeferredInvocation::Create<CellChain>({this, &ChainDragSystem::ConsumeChain}, chain);
    _chainConsumedInvocation = invocation;
    invocation->StartAndRelease(
        [this, &chain](const InvocationHandle& handle) { ChainDragSucceedReaching.Raise(chain, handle); });
}

void ChainDragSystem::ConsumeChain(const CellChain& chain) {
    _chainDragFinished.Invoke(chain, true);
    for (const Ref<IChainDragHandler>& handler : std::vector(_chainDragHandlers)) {
        if (handler) {
            handler->HandleChainDrag(chain);
        }
    }
}

}

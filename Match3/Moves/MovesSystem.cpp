/*
 * Passes the drag system's success event on as MoveSucceed, subscribed from Init to Dispose, so
 * injection has to come before Init.
 */
#include "Match3/Moves/MovesSystem.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chain/ChainDragSystem.h"

namespace Kestrane::Match3::Runtime::inline Moves {

KESTRANE_TYPE(MovesSystem, BaseBehaviour, IInjectable, IInitable, IDisposable);

void MovesSystem::InjectDependencies(DependencyContainer& container) {
    _chainDragSystem = container.Resolve<ChainDragSystem>();
}

void MovesSystem::Init() {
    _chainDragSystem->ChainDragSucceedReaching += {this, &MovesSystem::OnChainAccepted};
}

void MovesSystem::Dispose() {
    // Without a drag system there is no subscription to take back.
    if (_chainDragSystem) {
        _chainDragSystem->ChainDragSucceedReaching -= {this, &MovesSystem::OnChainAccepted};
    }
}

bool MovesSystem::IsNear(Ref<CellComponent> from, Ref<CellComponent> to) {
    // The steps along both axes are added: from (2, 3), the cell (2, 4) gives 1 and is near, while
    // (3, 4) gives 2 and the cell itself 0.
    const Vector2Int distance = glm::abs(to->GridPosition() - from->GridPosition());
    return distance.x + distance.y == 1;
}

void MovesSystem::OnChainAccepted(const std::vector<Ref<CellComponent>>& /*chain*/,
                                  const InvocationHandle& /*handle*/) {
    MoveSucceed.Raise();
}

}

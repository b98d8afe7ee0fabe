/*
 * Declares a presenter that plays one timed burst of lightning per launch and signals when its
 * delay has passed.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Chain {

/// Throws a lightning from one cell for each of the cells that it destroys.
class ChainReactionPresenter final : public BaseBehaviour, public virtual IDisposable, public virtual IInjectable {
public:
    static void Describe(Type<ChainReactionPresenter>& type);

    // Raised without saying which launch ended, so overlapping launches cannot be told apart.
    Event<> AnimationFinished;

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

    void Launch(Ref<CellComponent> sourceCell, const std::vector<Ref<CellComponent>>& cellsToDestroy);

private:
    Routine Animate(Ref<CellComponent> sourceCell, std::size_t count);

    Ref<GameObject> _lightningPrefab;
    float _animationDelay = 1;
    std::shared_ptr<Instantiator> _instantiator;
    // Grows with every launch and is emptied only by Dispose.
    std::vector<Ref<GameObject>> _rays;
};

}

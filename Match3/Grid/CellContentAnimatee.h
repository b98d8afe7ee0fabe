#pragma once

#include "Match3/Grid/BaseGridAnimatee.h"

namespace Kestrane::Match3::Runtime::inline Grid {

class GridAnimator;

/// Something drawn in a cell that simply switches on and off as the board is shown and hidden.
class CellContentAnimatee : public BaseGridAnimatee, public virtual IInjectable {
public:
    static void Describe(Type<CellContentAnimatee>& type);

    void InjectDependencies(DependencyContainer& container) override;

    GridAnimateePriority GetPriority() const override { return GridAnimateePriority::CellContentPresenter; }
    void SetupGridAnimatee() override { GetGameObject()->SetActive(false); }
    void PlayGridAnimation(SimpleAnimationType animationType, const Action<>& startCallback,
                           const Action<>& finishCallback) override;

protected:
    /// Leaves its previous position first.
    void RegisterToGridAnimator(Vector2Int gridPosition);
    void UnregisterFromGridAnimator();

private:
    Ref<GridAnimator> _gridAnimator;
    std::optional<Vector2Int> _registeredGridPosition;
};

}

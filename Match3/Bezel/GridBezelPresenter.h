/*
 * Splits the painting of a bezel into a shared base and a small rule that picks the cells. The
 * base holds the brush, the systems and the build-stage registration, and consults IsCellValid
 * once the level is built. A concrete presenter supplies that rule and its StageOrder;
 * GridBezelPresenter accepts every cell.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Levels/ILevelBuildStage.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}

namespace Kestrane::Match3::Runtime::inline Levels {
class Level;
class LevelBuilder;
}

namespace Kestrane::Match3::Runtime::inline Bezel {

class BezelBrush;
class BezelSystem;

/// A build stage that paints a border around some of the cells. It keeps nothing in the layout.
class BaseBezelPresenter : public BaseBehaviour,
                           public virtual ILevelBuildStage,
                           public virtual IInitable,
                           public virtual IDisposable,
                           public virtual IInjectable {
public:
    static void Describe(Type<BaseBezelPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    void Sync(Level& /*level*/, State& /*state*/) override {}
    void OnBuildingLevelSynchronized(Level& /*level*/) override {}
    void OnLevelBuilt() override;
    void OnLevelSaving(Level& /*level*/, State& /*state*/) override {}

protected:
    // Asked for each grid cell in OnLevelBuilt; on true the cell's position is painted with
    // _brush. The answer is not asked for again afterwards, so it should depend only on what is
    // settled by the time the level is built.
    virtual bool IsCellValid(const CellComponent& cell) const = 0;

private:
    std::shared_ptr<BezelBrush> _brush;

    Ref<GridSystem> _gridSystem;
    Ref<BezelSystem> _bezelSystem;
    Ref<LevelBuilder> _levelBuilder;
};

/// The frame of the whole board.
class GridBezelPresenter final : public BaseBezelPresenter {
public:
    LevelBuilderStageOrder StageOrder() const override { return LevelBuilderStageOrder::GridBezelPresenter; }

private:
    bool IsCellValid(const CellComponent& /*cell*/) const override { return true; }
};

}

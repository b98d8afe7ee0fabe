/*
 * Paints a bezel with a single brush on the grid cells that a subclass accepts. Init registers the
 * presenter as a build stage, and the painting waits for OnLevelBuilt, when the grid's cells can
 * be walked. InjectDependencies has to run before both, since they use the resolved systems
 * without a check.
 */
#include "Match3/Bezel/GridBezelPresenter.h"

#include "Core/Synchronization/State.h"
#include "Match3/Bezel/BezelBrush.h"
#include "Match3/Bezel/BezelSystem.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilder.h"

namespace Kestrane::Match3::Runtime::inline Bezel {

KESTRANE_TYPE(GridBezelPresenter, BaseBezelPresenter);

void BaseBezelPresenter::Describe(Type<BaseBezelPresenter>& type) {
    type.Is<BaseBehaviour, ILevelBuildStage, IInitable, IDisposable, IInjectable>().Field("_brush",
                                                                                          &BaseBezelPresenter::_brush);
}

void BaseBezelPresenter::InjectDependencies(DependencyContainer& container) {
    _gridSystem = container.Resolve<GridSystem>();
    _bezelSystem = container.Resolve<BezelSystem>();
    _levelBuilder = container.Resolve<LevelBuilder>();
}

void BaseBezelPresenter::Init() {
    _levelBuilder->RegisterBuildStage(this);
}

void BaseBezelPresenter::Dispose() {
    // The builder is still empty if disposal comes before injection, and then there is nothing to
    // unregister.
    if (_levelBuilder) {
        _levelBuilder->UnregisterBuildStage(this);
    }
}

void BaseBezelPresenter::OnLevelBuilt() {
    for (const auto& cell : _gridSystem->Cells()) {
        if (IsCellValid(*cell)) {
            _bezelSystem->Paint(_brush, cell->GridPosition());
        }
    }
}

}

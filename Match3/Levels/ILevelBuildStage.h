#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}

namespace Kestrane::Match3::Runtime::inline Levels {

class Level;

enum class LevelBuilderStageOrder {
    GenerationSystem,
    GridZoneSystem,
    GridSystem,
    PredefinedVariativeChipGenerationSystem,
    GridBezelPresenter,
    ChipCollectableItemSystem
};

/// The calls that the level builder makes, each on every stage before the next.
class ILevelSynchronizable {
public:
    virtual ~ILevelSynchronizable() = default;
    virtual void Sync(Level& level, State& state) = 0;
    virtual void OnBuildingLevelSynchronized(Level& level) = 0;
    virtual void OnLevelBuilt() = 0;
    virtual void OnLevelSaving(Level& level, State& state) = 0;
};

/// One step of building a level; there is at most one for each order.
class ILevelBuildStage : public virtual ILevelSynchronizable {
public:
    virtual LevelBuilderStageOrder StageOrder() const = 0;
};

}

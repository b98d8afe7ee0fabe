/*
 * Joins a generator, its skeleton and a set of layouts. Chip events from the generator drive the
 * animation, while the level builder's load event triggers the single display of special chips
 * through ChooseViews.
 */
#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"

namespace Kestrane::Engine {
class Renderer;
class Skeleton;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipGeneration {
class ChipTagViewSettings;
class GeneratorComponent;
class PointsPresenter;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class LevelBuilder;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// Animates a bonus generator for each chip, and shows which special chips it makes.
class BonusGeneratorPresenter final : public BaseBehaviour,
                                      public virtual IInjectable,
                                      public virtual IInitable,
                                      public virtual IDisposable {
public:
    static void Describe(Type<BonusGeneratorPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    void OnChipGenerated(Ref<CellComponent> cell);
    void OnLevelLoaded();
    // The result may be shorter than the input, as repeated kinds and chips without a picture are
    // left out.
    std::vector<Ref<Renderer>> ChooseViews(const std::vector<Ref<ChipComponent>>& chips) const;

    Ref<GeneratorComponent> _generator;
    // May be null: the animation is then skipped, but the special chips are still shown.
    Ref<Skeleton> _skeleton;
    // Empty means that a generated chip plays nothing.
    std::string _generateAnimation;
    /// A layout for each number of special chips.
    KeyValueList<int, Ref<PointsPresenter>> _pointsSet;

    Ref<LevelBuilder> _levelBuilder;
    std::shared_ptr<ChipTagViewSettings> _chipTagViewSettings;
    // Taken from the skeleton in Init, and empty if there is none.
    std::string _idleAnimation;
};

}

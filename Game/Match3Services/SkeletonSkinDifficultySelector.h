#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"

namespace Kestrane::Engine {
class SkeletonGraphic;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
class LevelDifficulty;
}

namespace Kestrane::Game::Runtime::inline Match3Services {

/// A skin name for each difficulty.
using SkinDifficultyMap = KeyValueList<std::shared_ptr<LevelDifficulty>, std::string>;

/// Dresses a skeleton in the skin of the current level's difficulty, where it has one.
class SkeletonSkinDifficultySelector final : public BaseBehaviour,
                                             public virtual IInjectable,
                                             public virtual IInitable {
public:
    static void Describe(Type<SkeletonSkinDifficultySelector>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

private:
    void OnEnable() override;
    void Apply() const;

    Ref<SkeletonGraphic> _skeletonGraphic;
    SkinDifficultyMap _skinDifficultyMap;
    Ref<ICurrentLevelInfoProvider> _levelInfoProvider;
};

}

/*
 * Looks up the current level's difficulty in a map set in the scene and gives the skeleton the
 * skin name found there. Init and OnEnable both go through Apply, so the name is looked up afresh
 * on each enabling. Both need the level provider to be injected first.
 */
#include "Game/Match3Services/SkeletonSkinDifficultySelector.h"

#include "Engine/Skeletons/Skeleton.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelDifficulty.h"

namespace Kestrane::Game::Runtime::inline Match3Services {

KESTRANE_TYPE(SkeletonSkinDifficultySelector);

void SkeletonSkinDifficultySelector::Describe(Type<SkeletonSkinDifficultySelector>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>()
        .Field("_skeletonGraphic", &SkeletonSkinDifficultySelector::_skeletonGraphic)
        .Field("_skinDifficultyMap", &SkeletonSkinDifficultySelector::_skinDifficultyMap);
}

void SkeletonSkinDifficultySelector::InjectDependencies(DependencyContainer& container) {
    _levelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

void SkeletonSkinDifficultySelector::Init() {
    Apply();
}

void SkeletonSkinDifficultySelector::OnEnable() {
    Apply();
}

void SkeletonSkinDifficultySelector::Apply() const {
    // A difficulty with no entry leaves the skeleton's skin name as it is.
    if (auto skin = _skinDifficultyMap.TryGetValue(_levelInfoProvider->CurrentLevel().Difficulty())) {
        _skeletonGraphic->SetInitialSkinName(std::move(*skin));
    }
}

}

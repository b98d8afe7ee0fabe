/*
 * Picks a pack by precedence: the cheats pack if set, then the one listed for the user's cohort,
 * then the default. The listed pairs are copied into a map on the first call, so later changes to
 * _elements are not seen.
 */
#include "Match3/Levels/LevelPackSelector.h"

#include "Core/AB/CohortsManager.h"
#include "Core/AB/UserCohort.h"

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(LevelPackSelector);

void LevelPackSelector::Describe(Type<LevelPackSelector>& type) {
    type.Is<BaseBehaviour, ILevelPackSelector, IInjectable>()
        .Field("_elements", &LevelPackSelector::_elements)
        .Field("_defaultLevelPack", &LevelPackSelector::_defaultLevelPack)
        .Field("_selectedCheatsLevelPack", &LevelPackSelector::_selectedCheatsLevelPack);
}

void LevelPackSelector::InjectDependencies(DependencyContainer& container) {
    _cohortManager = container.Resolve<CohortsManager>();
}

std::shared_ptr<LevelPack> LevelPackSelector::GetLevelPack() {
    if (!_map) {
        // Kept as far as it got, so that a repeated cohort fails the first call only.
        auto& map = _map.emplace();
        for (const auto& [cohort, pack] : _elements) {
            map.Add(cohort, pack);
        }
    }
    // Tested after the map is built, so a repeated cohort throws even when this pack is set.
    if (_selectedCheatsLevelPack) {
        return _selectedCheatsLevelPack;
    }
    const std::shared_ptr<UserCohort>& cohort = _cohortManager->GetUserCohort();
    const std::shared_ptr<LevelPack>* pack = _map->Find(cohort);
    // A cohort listed with a null pack gives null, not the default.
    return pack ? *pack : _defaultLevelPack;
}

}

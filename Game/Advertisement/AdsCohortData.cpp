/*
 * Answers what a cohort's settings say about one placement and whether the player is far enough
 * for a kind of ad. The level checks share one helper and differ only in the group they pass to
 * it. Nothing is changed by asking.
 */
#include "Game/Advertisement/AdsCohortData.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

KESTRANE_TYPE(AdsCohortData);

void AdsCohortData::PlacementData::Describe(Type<PlacementData>& type) {
    // Members are listed by hand, so a new one is unknown to the type description until it is
    // added here.
    type.Field("_placement", &PlacementData::_placement)
        .Field("_isAvailable", &PlacementData::_isAvailable)
        .Field("_timeoutDuration", &PlacementData::_timeoutDuration);
}

void AdsCohortData::Describe(Type<AdsCohortData>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_cohortName", &AdsCohortData::_cohortName)
        .Field("_userCohort", &AdsCohortData::_userCohort)
        .Field("_placementsData", &AdsCohortData::_placementsData)
        .Field("_minLevelRefGroupForSessionAdLaunch", &AdsCohortData::_minLevelRefGroupForSessionAdLaunch)
        .Field("_minLevelGroupRefForMissionCompleteAdLaunch",
               &AdsCohortData::_minLevelGroupRefForMissionCompleteAdLaunch)
        .Field("_minLevelGroupRedForMissionCompleteRewardAdLaunch",
               &AdsCohortData::_minLevelGroupRedForMissionCompleteRewardAdLaunch);
}

// Placements are compared by value, not by address, and a null on either side matches nothing. If
// two entries name the same placement, the first one counts. The result is a copy, so it stays
// valid whatever happens to the list.
AdsCohortData::PlacementData AdsCohortData::GetPlacementData(const std::shared_ptr<Placement>& placement) const {
    const auto found = std::ranges::find_if(_placementsData, [&](const PlacementData& data) {
        return data.GetPlacement() && placement && *data.GetPlacement() == *placement;
    });
    return found == _placementsData.end() ? PlacementData() : *found;
}

namespace {

bool IsGroupCompleted(const std::shared_ptr<AbLevelRefGroup>& group, LevelCompleteChecker& checker) {
    // The null check comes first, so a missing group answers false without asking the checker.
    return group && group->IsCompleted(checker);
}

}

bool AdsCohortData::CheckLevelForSessionAdLaunchCompleted(LevelCompleteChecker& checker) const {
    return IsGroupCompleted(_minLevelRefGroupForSessionAdLaunch, checker);
}

bool AdsCohortData::LevelForMissionCompleteAdLaunchCompleted(LevelCompleteChecker& checker) const {
    return IsGroupCompleted(_minLevelGroupRefForMissionCompleteAdLaunch, checker);
}

bool AdsCohortData::LevelForMissionCompleteRewardAdLaunchCompleted(LevelCompleteChecker& checker) const {
    return IsGroupCompleted(_minLevelGroupRedForMissionCompleteRewardAdLaunch, checker);
}

}

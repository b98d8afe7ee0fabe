/*
 * Declares the ad settings of one cohort: an entry per placement with its availability and
 * timeout, and three level groups that hold back different ads. The object offers no setters; its
 * values come in through the fields that `Describe` registers.
 */
#pragma once

#include "Core/AB/UserCohort.h"
#include "Core/Core.h"
#include "Core/Serialized/SerializedTimeSpan.h"
#include "Engine/Time/TimeSpan.h"
#include "Game/Advertisement/Placement.h"
#include "Match3/LevelCompletion/LevelCompleteChecker.h"
#include "Match3/Levels/AbLevelRefGroup.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

/// Which ads the players of one cohort see, how often, and from which level on.
class AdsCohortData final : public BaseScriptableObject {
public:
    // A default-built entry doubles as the answer for an unknown placement, so its initial values
    // matter.
    class PlacementData {
    public:
        static void Describe(Type<PlacementData>& type);

        const std::shared_ptr<Placement>& GetPlacement() const { return _placement; }
        bool IsAvailable() const { return _isAvailable; }
        // Converts from the serialized form. `AdsManager` blocks a rewarded placement for this
        // long after a show.
        TimeSpan TimeoutDuration() const { return _timeoutDuration; }

    private:
        // May be null in an unfinished entry, which the lookup then passes over.
        std::shared_ptr<Placement> _placement;
        bool _isAvailable = false;
        SerializedTimeSpan _timeoutDuration;
    };

    static void Describe(Type<AdsCohortData>& type);

    const std::string& CohortName() const { return _cohortName; }
    // May be null; such data is not matched to a player by `AdsManager`.
    const std::shared_ptr<UserCohort>& GetUserCohort() const { return _userCohort; }
    /// A placement without an entry is not available.
    PlacementData GetPlacementData(const std::shared_ptr<Placement>& placement) const;

    // A gate without a level group never opens.
    bool CheckLevelForSessionAdLaunchCompleted(LevelCompleteChecker& checker) const;
    bool LevelForMissionCompleteAdLaunchCompleted(LevelCompleteChecker& checker) const;
    bool LevelForMissionCompleteRewardAdLaunchCompleted(LevelCompleteChecker& checker) const;

private:
    std::string _cohortName;
    std::shared_ptr<UserCohort> _userCohort;
    // Searched from the front, so order decides between duplicates.
    std::vector<PlacementData> _placementsData;
    std::shared_ptr<AbLevelRefGroup> _minLevelRefGroupForSessionAdLaunch;
    std::shared_ptr<AbLevelRefGroup> _minLevelGroupRefForMissionCompleteAdLaunch;
    std::shared_ptr<AbLevelRefGroup> _minLevelGroupRedForMissionCompleteRewardAdLaunch;
};

}

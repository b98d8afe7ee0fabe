/*
 * Hands the base class the limitations held by a level, as a reference and not a copy.
 */
#include "Match3/Requirements/LimitationsSystem.h"

#include "Match3/Levels/Level.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(LimitationsSystem, RequirementInstanceSystem);

const std::vector<std::shared_ptr<Requirement>>& LimitationsSystem::RequirementsOf(const Level& level) const {
    return level.Limitations();
}

}

/*
 * Keeps the running limits of a level in the base class's _instances and tells that base which of
 * a level's requirements belong here. Callers read the whole list or search it by type.
 */
#pragma once

#include "Match3/Requirements/Requirement.h"
#include "Match3/Requirements/RequirementSystem.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class Level;
}

namespace Kestrane::Match3::Runtime::inline Requirements {
class Requirement;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// The level's limits.
class LimitationsSystem final : public RequirementInstanceSystem {
public:
    const RequirementInstances& Limitations() const { return _instances; }
    void SetLimitations(RequirementInstances limitations) { _instances = std::move(limitations); }

    /// The first limit of that kind, or null.
    template <class T>
    std::shared_ptr<T> FindLimitation() const {
        for (const auto& limitation : _instances) {
            // Cast gives null for a limit of another type, so the search moves on to the next in
            // list order.
            if (std::shared_ptr<T> found = Cast<T>(limitation)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    const std::vector<std::shared_ptr<Requirement>>& RequirementsOf(const Level& level) const override;
};

}

#pragma once

#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

/// The source of the running level's goals.
class IGoalsSystem {
public:
    virtual ~IGoalsSystem() = default;
    virtual const RequirementInstances& Goals() const = 0;
};

}

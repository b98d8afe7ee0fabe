#pragma once

#include "Core/Core.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline LevelDuration {
class LevelDurationGoalInstanceContainer;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// Offers the timer as the level's only goal, in place of `RequirementSystem`. It must be initialised after the
/// goal's container.
class DurationRequirementSystem final : public BaseBehaviour,
                                        public IGoalsSystem,
                                        public virtual IInjectable,
                                        public virtual IInitable,
                                        public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    const RequirementInstances& Goals() const override { return _goals; }

private:
    Ref<LevelDurationGoalInstanceContainer> _levelDurationInstanceContainer;
    RequirementInstances _goals;
};

}

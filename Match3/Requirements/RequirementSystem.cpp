/*
 * Builds a live instance for each requirement the current level lists and disposes them together.
 * Injection has to come before Init, which needs both the instantiator and the level provider. The
 * subclass decides which list of the level is read.
 */
#include "Match3/Requirements/RequirementSystem.h"

#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/Level.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(RequirementSystem, RequirementInstanceSystem, IGoalsSystem);

void RequirementInstanceSystem::Describe(Type<RequirementInstanceSystem>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>();
}

void RequirementInstanceSystem::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

void RequirementInstanceSystem::Init() {
    for (const std::shared_ptr<Requirement>& requirement : RequirementsOf(_currentLevelInfoProvider->CurrentLevel())) {
        _instances.push_back(Required(requirement).CreateInstance(*_instantiator));
    }
}

void RequirementInstanceSystem::Dispose() {
    // Works on a copy, so a Dispose call that changes _instances can't invalidate the loop.
    for (const auto& instance : std::vector(_instances)) {
        instance->Dispose();
    }
    _instances.clear();
}

const std::vector<std::shared_ptr<Requirement>>& RequirementSystem::RequirementsOf(const Level& level) const {
    return level.Goals();
}

}

/*
 * Splits the lifetime of requirement instances from the choice of requirements: the base class
 * creates and disposes them, while a subclass names the list to read. Init calls RequirementsOf
 * once and fills the shared list, which the goals class then exposes through its interface.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
class Level;
}

namespace Kestrane::Match3::Runtime::inline Requirements {
class Requirement;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// Makes the instances of some of the current level's requirements, and disposes them with the scene.
class RequirementInstanceSystem : public BaseBehaviour,
                                  public virtual IInjectable,
                                  public virtual IInitable,
                                  public virtual IDisposable {
public:
    static void Describe(Type<RequirementInstanceSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

protected:
    // Init loops over the returned reference, so it must stay valid until that loop ends.
    virtual const std::vector<std::shared_ptr<Requirement>>& RequirementsOf(const Level& level) const = 0;

    RequirementInstances _instances;

private:
    Ref<Instantiator> _instantiator;
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
};

/// The level's goals.
class RequirementSystem final : public RequirementInstanceSystem, public IGoalsSystem {
public:
    // Empty before Init and again after Dispose.
    const RequirementInstances& Goals() const override { return _instances; }

private:
    const std::vector<std::shared_ptr<Requirement>>& RequirementsOf(const Level& level) const override;
};

}

#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"
#include "Engine/Collections/OrderedMap.h"
#include "Match3/Levels/LevelPack.h"

namespace Kestrane::Core::Runtime::inline AB {
class CohortsManager;
class UserCohort;
}

namespace Kestrane::Match3::Runtime::inline Levels {

class ILevelPackSelector {
public:
    virtual ~ILevelPackSelector() = default;

    virtual std::shared_ptr<LevelPack> GetLevelPack() = 0;
};

/// Chooses the player's pack by their cohort.
class LevelPackSelector final : public BaseBehaviour, public ILevelPackSelector, public virtual IInjectable {
public:
    static void Describe(Type<LevelPackSelector>& type);

    void InjectDependencies(DependencyContainer& container) override;
    /// The first call throws `ArgumentError` if a cohort is listed twice.
    std::shared_ptr<LevelPack> GetLevelPack() override;

private:
    KeyValueList<std::shared_ptr<UserCohort>, std::shared_ptr<LevelPack>> _elements;
    std::shared_ptr<LevelPack> _defaultLevelPack;
    /// If set, every cohort plays this.
    std::shared_ptr<LevelPack> _selectedCheatsLevelPack;

    Ref<CohortsManager> _cohortManager;
    std::optional<OrderedMap<std::shared_ptr<UserCohort>, std::shared_ptr<LevelPack>>> _map;
};

}

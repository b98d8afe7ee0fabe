#pragma once

#include "Core/Core.h"
#include "Core/Inventory/CountedItem.h"
#include "Match3/Requirements/BonusCounters/IBonusCounter.h"
#include "Match3/Requirements/CountedRequirement.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Engine {
class GuiSkin;
}

namespace Kestrane::Core::Runtime::inline Debug {
class CheatPanel;
class CheatPanelCategory;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelFailureSystem;
}
namespace Kestrane::Match3::Runtime::inline Moves {
class MovesSystem;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class IBonusCounter;
class MovesRequirementBonusCounter;
class RequirementHelper;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// The limit of moves of a level.
class MovesLimitationBase : public CountedRequirement {
public:
    class Instance;

    static void Describe(Type<MovesLimitationBase>& type);

    int RequiredCount() const override { return _requiredTurns; }
    /// Moves left for each bonus reward.
    int RewardBonusPrice() const { return _rewardBonusPrice; }
    const std::shared_ptr<CheatPanelCategory>& GetCheatPanelCategory() const { return _category; }

    std::shared_ptr<Requirement::Instance> CreateInstance(Instantiator& instantiator) override;

    /// A level of no moves could only be lost, and shows a limit that the player never had.
    void OnAfterDeserialize() override;

protected:
    MovesLimitationBase() = default;

private:
    int _requiredTurns = 10;
    int _rewardBonusPrice = 1;
    std::shared_ptr<CheatPanelCategory> _category;
};

/// Counts the moves made. Moves that reach the inventory meanwhile are taken out of it and given back to the level.
class MovesLimitationBase::Instance : public CountedRequirement::Instance {
public:
    explicit Instance(std::shared_ptr<MovesLimitationBase> requirement);

    /// Negative once the limit has been passed.
    int RemainingMoves() const { return RequiredCount() - Counter(); }

    void Init() override;
    void Dispose() override;

protected:
    const MovesLimitationBase& Limitation() const { return *_requirement; }

private:
    void InjectDependenciesInternal(DependencyContainer& container) override;
    Ref<RequirementHelper> FindHelperChild() override;
    void OnMoveSucceed();
    void OnMovesItemValueChanged(int current, int previous);
    void DrawCheatGUI(const Rect& area, const GuiSkin& skin);

    std::shared_ptr<MovesLimitationBase> _requirement;
    Ref<CheatPanel> _cheats;
    Ref<LevelFailureSystem> _levelFailureSystem;
    std::shared_ptr<CountedItem> _movesItem;
    Ref<MovesSystem> _movesSystem;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
    std::shared_ptr<CountedItem::Instance> _movesItemInstance;
};

/// The limit that levels use: running out of it loses the level.
class MovesRequirement final : public MovesLimitationBase {
public:
    class Instance;

    std::shared_ptr<Requirement::Instance> CreateInstance(Instantiator& instantiator) override;
};

class MovesRequirement::Instance final : public MovesLimitationBase::Instance, public IBonusCounterProvider {
public:
    using MovesLimitationBase::Instance::Instance;

    Ref<IBonusCounter> BonusCounter() override;
    void Dispose() override;

private:
    ModificationType CalculateModificationType(int diff) const override;

    std::shared_ptr<MovesRequirementBonusCounter> _bonusCounter;
};

}

#pragma once

#include "Core/Core.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/Requirements/ChipRequirement.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline StartSequence {
class LevelStartNotifier;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// The goal of clearing the board of every chip with one tag.
class ChipCleanupRequirement final : public ChipRequirement {
public:
    class Instance;

    std::shared_ptr<Requirement::Instance> CreateInstance(Instantiator& instantiator) override;
};

/// Its counter is the number of such chips on the board, and it is reached at 0.
class ChipCleanupRequirement::Instance final : public ChipRequirement::Instance {
public:
    explicit Instance(std::shared_ptr<ChipCleanupRequirement> requirement);

    int RequiredCount() const override { return 0; }
    bool IsReached() const override { return Counter() == 0; }
    bool IsReaching() const override { return !IsReached() && Counter() + CounterChangeDiff() == 0; }
    float NormalizedProgress() const override;

    void SetRequiredCount(int amount);
    void OnConsuming() override;

private:
    void InjectDependenciesInternal(DependencyContainer& container) override;
    void OnChipGenerated(Ref<ChipComponent> chip, GenerationSource source) override;

    Ref<LevelStartNotifier> _levelStartNotifier;
    int _requiredChipsOnStart = 0;
    /// The last chip has been hit. The level cannot go back from there, so later chips must not reopen the goal.
    bool _isClosed = false;
};

}

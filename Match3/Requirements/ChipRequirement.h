#pragma once

#include "Core/Core.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/Requirements/CountedRequirement.h"

#include <deque>

namespace Kestrane::Match3::Runtime::inline ChipGeneration {
class ChipGenerationHandlerOrder;
class GenerationSystem;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipTags {
class ChipTag;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// A goal about the chips that carry one tag.
class ChipRequirement : public CountedRequirement {
public:
    class Instance;

    static void Describe(Type<ChipRequirement>& type);

    int RequiredCount() const override { return _requiredCount; }
    virtual const std::shared_ptr<ChipTag>& RequiredChipTag() const { return _requiredChipTag; }

private:
    int _requiredCount = 0;
    std::shared_ptr<ChipTag> _requiredChipTag;
    std::shared_ptr<ChipGenerationHandlerOrder> _chipGenerationHandlerOrder;
};

/// Marks the chips it wants as they enter the board, and counts each in two steps: when it is hit, and when it lands.
class ChipRequirement::Instance : public CountedRequirement::Instance {
public:
    static void Describe(Type<Instance>& type);

    const std::shared_ptr<ChipTag>& RequiredChipTag() const { return _requirement->RequiredChipTag(); }
    /// Chips inside it are not looked at.
    bool IsRequirementChip(Ref<ChipComponent> chip) const;

    /// Announces one consumed chip and holds the commit.
    virtual void OnConsuming();
    /// Commits the oldest chip that is held.
    void OnConsume();

    void Init() override;
    void Dispose() override;

protected:
    /// `step` is what one consumed chip does to the counter.
    Instance(std::shared_ptr<ChipRequirement> requirement, int step);

    void InjectDependenciesInternal(DependencyContainer& container) override;
    virtual void OnChipGenerated(Ref<ChipComponent> chip, GenerationSource source) = 0;

private:
    void OnCounterChangeOnChipConsume(int newValue, const InvocationHandle& commitChangeHandle);

    std::shared_ptr<ChipRequirement> _requirement;
    int _step;
    Ref<GenerationSystem> _generationSystem;
    std::deque<InvocationHandle> _counterChangeHandles;
};

}

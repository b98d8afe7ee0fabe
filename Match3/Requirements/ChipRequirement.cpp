/*
 * Counts tagged chips for a goal in two steps. `OnConsuming` announces a change of `_step` and
 * keeps the handle that delays its commit; `OnConsume` later lets one handle go, and the counter
 * moves. Handles wait in a queue, so each `OnConsume` needs an `OnConsuming` before it. Subclasses
 * decide in `OnChipGenerated` what to do with chips entering the board.
 */
#include "Match3/Requirements/ChipRequirement.h"

#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/ChipGenerationHandlerOrder.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/Requirements/RequirementHelpers/RequirementUtils.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(ChipRequirement);
KESTRANE_TYPE(ChipRequirement::Instance);

void ChipRequirement::Describe(Type<ChipRequirement>& type) {
    type.Is<CountedRequirement>()
        .Field("_requiredCount", &ChipRequirement::_requiredCount)
        .Field("_requiredChipTag", &ChipRequirement::_requiredChipTag)
        .Field("_chipGenerationHandlerOrder", &ChipRequirement::_chipGenerationHandlerOrder);
}

void ChipRequirement::Instance::Describe(Type<Instance>& type) {
    type.Is<CountedRequirement::Instance>();
}

ChipRequirement::Instance::Instance(std::shared_ptr<ChipRequirement> requirement, int step)
    : CountedRequirement::Instance(requirement), _requirement(std::move(requirement)), _step(step) {}

bool ChipRequirement::Instance::IsRequirementChip(Ref<ChipComponent> chip) const {
    return RequirementUtils::IsChipHasChipTag(RequiredChipTag(), chip);
}

void ChipRequirement::Instance::OnConsuming() {
    const CounterChangeDelegate hold{this, &Instance::OnCounterChangeOnChipConsume};
    // Subscribed for this one call only, so changes made by other means, such as `SetReached`, are
    // not queued for a chip. With a counter of 5 and a step of 1, two hits both announce 6 and
    // queue two handles; two landings then commit 6 and 7.
    CounterChanging += hold;
    SetCounter(Counter() + _step);
    CounterChanging -= hold;
}

void ChipRequirement::Instance::OnConsume() {
    // Empty only after disposal, when a chip that lands must not count any more.
    if (!_counterChangeHandles.empty()) {
        const InvocationHandle handle = std::move(_counterChangeHandles.front());
        // Removed before `Unlock`, because the commit can run listeners, and they should find the
        // queue already updated. Which chip lands first does not matter: every handle here carries
        // the same step.
        _counterChangeHandles.pop_front();
        handle->Unlock();
    }
}

void ChipRequirement::Instance::InjectDependenciesInternal(DependencyContainer& container) {
    _generationSystem = container.Resolve<GenerationSystem>();
}

void ChipRequirement::Instance::Init() {
    CountedRequirement::Instance::Init();
    _generationSystem->AddChipGeneratedEventHandler({this, &Instance::OnChipGenerated},
                                                    _requirement->_chipGenerationHandlerOrder);
}

void ChipRequirement::Instance::Dispose() {
    CountedRequirement::Instance::Dispose();
    if (_generationSystem) {
        _generationSystem->RemoveChipGeneratedEventHandler({this, &Instance::OnChipGenerated});
    }
    // Dropped without `Unlock`, so a projectile still in flight finds nothing to commit.
    _counterChangeHandles.clear();
}

void ChipRequirement::Instance::OnCounterChangeOnChipConsume(int /*newValue*/,
                                                             const InvocationHandle& commitChangeHandle) {
    // Without this lock the change would be committed as soon as the announcement was over.
    _counterChangeHandles.push_back(commitChangeHandle->Lock());
}

}

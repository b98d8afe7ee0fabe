/*
 * Counts the wanted chips as they are generated, attaching to each an impact controller that knows
 * this goal. Chips generated before the level starts also make up the total that progress is
 * measured against. Once consuming has brought the goal to reaching, newly generated chips are
 * neither marked nor counted.
 */
#include "Match3/Requirements/ChipCleanupRequirement.h"

#include "Match3/Chip/ChipComponent.h"
#include "Match3/Requirements/GoalImpactControllers.h"
#include "Match3/StartSequence/LevelStartNotifier.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(ChipCleanupRequirement, ChipRequirement);
KESTRANE_TYPE(ChipCleanupRequirement::Instance, ChipRequirement::Instance);

std::shared_ptr<Requirement::Instance> ChipCleanupRequirement::CreateInstance(Instantiator& instantiator) {
    return instantiator.InstantiateObject(std::make_shared<Instance>(Shared(this)));
}

ChipCleanupRequirement::Instance::Instance(std::shared_ptr<ChipCleanupRequirement> requirement)
    : ChipRequirement::Instance(std::move(requirement), -1) {}

float ChipCleanupRequirement::Instance::NormalizedProgress() const {
    if (_requiredChipsOnStart <= 0) {
        Log::Error("There are no required chips to cleanup at level start");
        return 1;
    }
    // Includes the change not yet in the counter, so progress runs ahead of it: 10 chips at the
    // start, a counter of 6 and a difference of -2 give 6 cleared, or 0.6.
    const int cleared = _requiredChipsOnStart - (Counter() + CounterChangeDiff());
    // Chips generated later can lift the count above the starting total: 12 against 10 gives -2,
    // which is clamped to 0.
    return Math::Clamp01(static_cast<float>(cleared) / static_cast<float>(_requiredChipsOnStart));
}

void ChipCleanupRequirement::Instance::SetRequiredCount(int amount) {
    SetCounter(std::max(0, amount));
}

void ChipCleanupRequirement::Instance::OnConsuming() {
    // Goes first, so that the check below sees whatever the base changes.
    ChipRequirement::Instance::OnConsuming();
    _isClosed = IsReachingOrReached();
}

void ChipCleanupRequirement::Instance::InjectDependenciesInternal(DependencyContainer& container) {
    ChipRequirement::Instance::InjectDependenciesInternal(container);
    _levelStartNotifier = container.Resolve<LevelStartNotifier>();
}

void ChipCleanupRequirement::Instance::OnChipGenerated(Ref<ChipComponent> chip, GenerationSource /*source*/) {
    if (_isClosed || !IsRequirementChip(chip)) {
        return;
    }
    BaseGoalChipConsumingImpactController::Obtain<ChipCleanupRequirementImpactController>(*chip, GetInstantiator())
        ->AddRequirement(this);
    SetRequiredCount(Counter() + 1);
    // A later chip adds to the work left but not to the total.
    if (!_levelStartNotifier->IsLevelStarted()) {
        ++_requiredChipsOnStart;
    }
}

}

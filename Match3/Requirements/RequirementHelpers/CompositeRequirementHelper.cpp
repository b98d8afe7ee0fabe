/*
 * Makes a group of helpers behave as one by passing each call on to its children. The helpers must
 * first be created from prefabs, which needs the injected instantiator; only then does
 * initializing with a requirement reach them. A cell is a target if one child wants it, and
 * searches fill a single shared list. A cell's record combines the children's records and repeats
 * their change events.
 */
#include "Match3/Requirements/RequirementHelpers/CompositeRequirementHelper.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Requirements/Requirement.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

namespace Kestrane::Match3::Runtime::inline Requirements {
namespace {

/// Speaks for each helper's record of one cell.
class CompositeTargetCellInfo final : public RequirementHelper::TargetCellInfo {
public:
    CompositeTargetCellInfo(Ref<CellComponent> cell, const std::vector<Ref<RequirementHelper>>& helpers)
        : TargetCellInfo(cell) {
        for (const Ref<RequirementHelper>& helper : helpers) {
            // Each helper must return a record, since the next line uses it without a null check.
            _infos.push_back(helper->CreateTargetCellInfo(cell));
            // Events are passed on one by one: if two helpers follow the same chip, one move of it
            // raises this record's event twice.
            _infos.back()->RequiredElementChanged += {this, &CompositeTargetCellInfo::HandleRequiredElementChanged};
        }
    }

    void Dispose() override {
        // The list is emptied before the loop, so a repeated Dispose() finds no records. Each
        // handler is removed before its record is disposed, so nothing raised during that disposal
        // comes back here.
        for (const auto& info : std::exchange(_infos, {})) {
            info->RequiredElementChanged -= {this, &CompositeTargetCellInfo::HandleRequiredElementChanged};
            info->Dispose();
        }
    }

private:
    std::vector<std::shared_ptr<TargetCellInfo>> _infos;
};

}

KESTRANE_TYPE(CompositeRequirementHelper, RequirementHelper, IInjectable);

void CompositeRequirementHelper::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void CompositeRequirementHelper::Initialize(const std::vector<Ref<RequirementHelper>>& helperPrefabs) {
    _helpers.clear();
    for (const Ref<RequirementHelper>& prefab : helperPrefabs) {
        // Passing this game object makes the new helper its child. The helper has no requirement
        // yet; the other overload supplies it.
        _helpers.push_back(_instantiator->Instantiate(prefab, GetGameObject()));
    }
}

// Each helper gets the same requirement and takes from it what its own kind understands.
void CompositeRequirementHelper::Initialize(const std::shared_ptr<Requirement>& requirement) {
    for (const Ref<RequirementHelper>& helper : _helpers) {
        helper->Initialize(requirement);
    }
}

bool CompositeRequirementHelper::IsCellToImpact(Ref<CellComponent> cell,
                                                const std::shared_ptr<ImpactType>& impactType) const {
    // Stops at the first helper that accepts the cell; with no helpers the answer is false.
    return std::ranges::any_of(
        _helpers, [&](const Ref<RequirementHelper>& helper) { return helper->IsCellToImpact(cell, impactType); });
}

void CompositeRequirementHelper::FindCellsToImpact(const std::shared_ptr<ImpactType>& impactType, Cells& cells) const {
    for (const Ref<RequirementHelper>& helper : _helpers) {
        // Earlier helpers have first claim on the room in the list: once it is filled, later ones
        // are not asked.
        if (!cells.IsFilled()) {
            helper->FindCellsToImpact(impactType, cells);
        }
    }
}

std::shared_ptr<RequirementHelper::TargetCellInfo> CompositeRequirementHelper::CreateTargetCellInfo(
    Ref<CellComponent> cell) const {
    return std::make_shared<CompositeTargetCellInfo>(cell, _helpers);
}

void CompositeRequirementHelper::SetRequirementWeight(float weight) {
    // The composite stores the weight as well, so its own value agrees with that of its helpers.
    RequirementHelper::SetRequirementWeight(weight);
    for (const Ref<RequirementHelper>& helper : _helpers) {
        helper->SetRequirementWeight(weight);
    }
}

// Suits only groups whose helpers all take part in the weighing. One that throws NotSupportedError
// ends the loop, and the helpers after it are not reached.
void CompositeRequirementHelper::RegisterWeightCriterion() {
    for (const Ref<RequirementHelper>& helper : _helpers) {
        helper->RegisterWeightCriterion();
    }
}

void CompositeRequirementHelper::UnregisterWeightCriterion() {
    for (const Ref<RequirementHelper>& helper : _helpers) {
        helper->UnregisterWeightCriterion();
    }
}

}

/*
 * Collects the chip templates that generation rules can give and asks each to preload its view.
 * OnSync walks the rules, the handler takes the weights out of the rule types it knows, and
 * AddByRule receives the chips one by one. It has to run after the rules have been read from the
 * layout.
 */
#include "Match3/ChipGeneration/GenerationRuleChipsPreloader.h"

#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/AdvancedChipGenerationRule.h"
#include "Match3/ChipGeneration/RandomChipGenerationRule.h"
#include "Match3/Levels/LevelResourcesPreloader.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

void GenerationRulesHandler::ProcessRule(Ref<ChipGenerationRuleBase> rule) const {
    if (!rule) {
        return;
    }
    // A rule of another type passes no chips on, so a new type with its own weights needs a branch
    // here.
    if (const auto random = rule.As<RandomChipGenerationRule>()) {
        ProcessWeights(random->Weights());
    } else if (const auto advanced = rule.As<AdvancedChipGenerationRule>()) {
        ProcessWeights(advanced->ChipPrefabs());
    }
}

void GenerationRulesHandler::ProcessWeights(const ChipWeights& weights) const {
    for (const auto& [chip, weight] : weights) {
        // Weights of 5 and 0 pass on the first chip alone.
        if (weight > 0) {
            _handleChip(chip);
        }
    }
}

KESTRANE_TYPE(GenerationRuleChipsPreloader, BaseBehaviour, IInjectable);

void GenerationRuleChipsPreloader::InjectDependencies(DependencyContainer& container) {
    _preloader = container.Resolve<LevelResourcesPreloader>();
}

void GenerationRuleChipsPreloader::OnSync() {
    // Chips of the rules from an earlier sync must not stay in the set.
    _positiveRuleChips.Clear();
    const GenerationRulesHandler handler({this, &GenerationRuleChipsPreloader::AddByRule});
    for (const Ref<ChipGenerationRuleBase>& rule : GetComponentsInChildren<ChipGenerationRuleBase>()) {
        handler.ProcessRule(rule);
    }
}

void GenerationRuleChipsPreloader::AddByRule(Ref<ChipComponent> chipTemplate) {
    // Adding succeeds once for a template, so one shared by two rules is preloaded a single time.
    if (_positiveRuleChips.Add(chipTemplate)) {
        chipTemplate->PreloadPresenter(_preloader);
    }
}

}

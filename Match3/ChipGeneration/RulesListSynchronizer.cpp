/*
 * Converts a list of rules to indices into the generation system's special rules, and back. The
 * indices mean something only against that same list, so reordering the special rules changes
 * which rules stored data refers to.
 */
#include "Match3/ChipGeneration/RulesListSynchronizer.h"

#include "Match3/ChipGeneration/GenerationSystem.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

NodePtr RulesListSynchronizer::Serialize(const ChipGenerationRuleList& rules) {
    const auto node = std::make_shared<ListNode>();
    const auto& specialRules = _generationSystem->SpecialGenerationRules();
    for (const Ref<ChipGenerationRuleBase>& rule : rules) {
        for (std::size_t index = 0; index < specialRules.size(); ++index) {
            // The order of the given rules is kept: with special rules A, B, C, the list C, A is
            // stored as 2, 0. A rule that isn't special adds nothing.
            if (specialRules[index].chipRule == rule) {
                node->AddInt(static_cast<int>(index));
            }
        }
    }
    return node;
}

ChipGenerationRuleList RulesListSynchronizer::Deserialize(const NodePtr& node) {
    const auto& indices = NodeAs<ListNode>(node);
    const auto& specialRules = _generationSystem->SpecialGenerationRules();
    ChipGenerationRuleList rules;
    for (const NodePtr& element : indices) {
        const int index = NodeValueAs<int>(element);
        // With three special rules, 0 to 2 pass, while -1 and 3 are dropped.
        if (index >= 0 && index < static_cast<int>(specialRules.size())) {
            rules.push_back(specialRules[static_cast<std::size_t>(index)].chipRule);
        }
    }
    return rules;
}

}

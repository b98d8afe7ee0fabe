#pragma once

#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizable.h"
#include "Engine/Collections/OrderedSet.h"
#include "Match3/ChipTags/ChipTag.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

using BannedChipTags = OrderedSet<ChipTagPtr>;

/// Decides which chip should appear in a cell. A layout makes it from a template and fills in its fields.
class ChipGenerationRuleBase : public BaseBehaviour,
                               public virtual ISynchronizable,
                               public virtual IInjectable,
                               public virtual IDisposable {
public:
    static void Describe(Type<ChipGenerationRuleBase>& type);

    void InjectDependencies(DependencyContainer& container) override;
    /// Takes its object with it.
    void Dispose() override;

    /// A chip's template, or none. Draws come from the cell's own generator.
    Ref<ChipComponent> ApplyRule(Ref<CellComponent> cell, const BannedChipTags& bannedTags) {
        return ApplyRuleChild(cell, bannedTags);
    }
    /// Adds the chips that a bonus generator should show for this rule.
    virtual void FindSpecialChips(std::vector<Ref<ChipComponent>>& /*chips*/) const {}

protected:
    virtual Ref<ChipComponent> ApplyRuleChild(Ref<CellComponent> cell, const BannedChipTags& bannedTags) = 0;

private:
    Ref<Instantiator> _instantiator;
};

using ChipGenerationRuleList = std::vector<Ref<ChipGenerationRuleBase>>;

}

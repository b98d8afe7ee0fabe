/*
 * Tests the members one by one through the comparer of `ImpactType` and stops at the first match,
 * so an empty set contains nothing.
 */
#include "Match3/Impacting/ImpactTypeHashSet.h"

#include "Match3/Impacting/ImpactType.h"

namespace Kestrane::Match3::Runtime::inline Impacting {

bool ImpactTypeHashSet::ContainsIncludingInherited(const std::shared_ptr<ImpactType>& type, bool checkTypeHierarchy,
                                                   bool checkElementHierarchy) const {
    // The member takes the "this" side of the comparison and `type` the "other" side.
    const ImpactType::EqualityComparer comparer{.CheckOtherHierarchy = checkTypeHierarchy,
                                                .CheckThisHierarchy = checkElementHierarchy};
    return std::ranges::any_of(ValuesList(), [&](const std::shared_ptr<ImpactType>& element) {
        // Null members are skipped, as the comparer takes a reference.
        return element && comparer.Equals(*element, type);
    });
}

}

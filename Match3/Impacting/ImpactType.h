#pragma once

#include "Core/Core.h"
#include "Match3/Impacting/ImpactTypeHashSet.h"

namespace Kestrane::Match3::Runtime::inline Impacting {

/// A kind of hit. Whatever accepts a kind also accepts the kinds that inherit from it.
class ImpactType final : public BaseScriptableObject {
public:
    struct EqualityComparer {
        bool CheckOtherHierarchy = false;
        bool CheckThisHierarchy = false;

        bool Equals(const ImpactType& x, const std::shared_ptr<ImpactType>& y) const {
            return x.IsSame(y, CheckOtherHierarchy, CheckThisHierarchy);
        }
        static std::size_t GetHashCode(const ImpactType& type) { return type.GetHashCode(); }
    };

    static void Describe(Type<ImpactType>& type);

    /// The type and then its ancestors, breadth first, each once.
    static std::vector<const ImpactType*> UnrollInheritanceHierarchy(const ImpactType& type);

    /// Each flag lets that side stand for any of its ancestors.
    bool IsSame(const std::shared_ptr<ImpactType>& other, bool checkOtherHierarchy, bool checkThisHierarchy) const;

private:
    const std::vector<const ImpactType*>& Hierarchy() const;

    ImpactTypeHashSet _inheritedImpactTypes;
    /// Unrolled on first use, when every ancestor has loaded.
    mutable std::vector<const ImpactType*> _hierarchy;
};

}

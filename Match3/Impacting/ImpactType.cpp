/*
 * Compares kinds of hit, with or without their ancestors. `IsSame` tries plain asset equality
 * first and looks into the unrolled hierarchies only if a flag asks for it. Each type unrolls its
 * hierarchy once and keeps the result.
 */
#include "Match3/Impacting/ImpactType.h"

#include <deque>

namespace Kestrane::Match3::Runtime::inline Impacting {

namespace {

/// Assets are equal by their id, whichever copy was reached.
bool IsSameAsset(const ImpactType* left, const ImpactType* right) {
    return left == right || (left != nullptr && right != nullptr && left->Equals(*right));
}

bool Contains(const std::vector<const ImpactType*>& hierarchy, const ImpactType* type) {
    return std::ranges::any_of(hierarchy, [type](const ImpactType* member) { return IsSameAsset(member, type); });
}

}

KESTRANE_TYPE(ImpactType);

void ImpactType::Describe(Type<ImpactType>& type) {
    type.Is<BaseScriptableObject>().Field("_inheritedImpactTypes", &ImpactType::_inheritedImpactTypes);
}

// Walks the parents with a queue: if C inherits from A and B, and A from Base, the result is C, A,
// B, Base. The pointers do not own the types; the parent sets do.
std::vector<const ImpactType*> ImpactType::UnrollInheritanceHierarchy(const ImpactType& type) {
    std::vector<const ImpactType*> result{&type};
    std::deque<const ImpactType*> queue;
    const auto enqueueParentsOf = [&queue](const ImpactType& child) {
        for (const std::shared_ptr<ImpactType>& parent : child._inheritedImpactTypes.ValuesList()) {
            queue.push_back(parent.get());
        }
    };
    enqueueParentsOf(type);
    while (!queue.empty()) {
        const ImpactType* next = queue.front();
        queue.pop_front();
        // A type reached twice (two paths to one ancestor, or a cycle) is listed once, and the walk goes on past it,
        // so that no ancestor behind it is lost.
        if (next == nullptr || Contains(result, next)) {
            continue;
        }
        result.push_back(next);
        enqueueParentsOf(*next);
    }
    return result;
}

const std::vector<const ImpactType*>& ImpactType::Hierarchy() const {
    // The list starts with the type itself, so an empty one can only mean that it is not unrolled
    // yet.
    if (_hierarchy.empty()) {
        _hierarchy = UnrollInheritanceHierarchy(*this);
    }
    return _hierarchy;
}

// Say B inherits from A. `B.IsSame(A)` needs `checkThisHierarchy`, and `A.IsSame(B)` needs
// `checkOtherHierarchy`. With both flags off, only the same asset matches.
bool ImpactType::IsSame(const std::shared_ptr<ImpactType>& other, bool checkOtherHierarchy,
                        bool checkThisHierarchy) const {
    if (IsSameAsset(this, other.get())) {
        return true;
    }
    // Null matches nothing, and it has to be ruled out before `other` is dereferenced below.
    if (!other) {
        return false;
    }
    if (checkThisHierarchy && checkOtherHierarchy) {
        const auto& otherHierarchy = other->Hierarchy();
        // One shared ancestor is enough here, so two siblings under the same parent match, though
        // neither inherits from the other.
        return std::ranges::any_of(Hierarchy(), [&](const ImpactType* type) { return Contains(otherHierarchy, type); });
    }
    if (checkThisHierarchy) {
        return Contains(Hierarchy(), other.get());
    }
    if (checkOtherHierarchy) {
        return Contains(other->Hierarchy(), this);
    }
    return false;
}

}

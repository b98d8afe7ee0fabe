#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Extensions {

/// Walking, searching and re-parenting the hierarchy.
class TransformExtensions {
public:
    using Condition = Delegate<bool(Ref<Transform>)>;

    /// The names from below `root`, or from the top, down to `self`, without the first `skipParents`.
    static std::string GetFullPath(Ref<Transform> self, Ref<Transform> root = {}, int skipParents = 0);
    /// Each level looks at its direct children before it descends.
    static Ref<Transform> FindChildRecursively(Ref<Transform> self, std::string_view name);
    /// The path's first name may be at any depth.
    static Ref<Transform> FindInChildren(Ref<Transform> self, std::string_view path);
    /// Nearest first.
    static std::vector<Ref<Transform>> EnumerateParents(Ref<Transform> self);

    /// Breadth first. Where the condition fails there is a leaf: nothing below it is visited.
    static std::vector<Ref<Transform>> EnumerateHierarchy(Ref<Transform> root, const Condition& condition = {},
                                                          bool includeLeafs = false, bool includeRoot = true);
    /// Breadth first, entering the children of those for which the processor returns true.
    static void ProcessHierarchy(Ref<Transform> root, const Condition& processor);

    /// The components along `EnumerateHierarchy`. Only an object's own active flag counts.
    template <class T>
    static std::vector<Ref<T>> GetComponentsInChildrenWhile(Ref<Transform> root, const Condition& condition,
                                                            bool includeInactive, bool includeLeafs, bool includeRoot) {
        std::vector<Ref<T>> components;
        for (const Ref<Transform>& node : EnumerateHierarchy(root, condition, includeLeafs, includeRoot)) {
            if (includeInactive || node->GetGameObject()->IsActiveSelf()) {
                std::ranges::copy(node->GetComponents<T>(), std::back_inserter(components));
            }
        }
        return components;
    }

    static std::vector<Ref<Object>> GetComponentsInChildrenWhile(Ref<Transform> root, const TypeInfo& componentType,
                                                                 const Condition& condition, bool includeInactive,
                                                                 bool includeLeafs, bool includeRoot);

    /// Puts it at the new parent's origin.
    static void SetParentInheritPosition(Ref<Transform> self, Ref<Transform> parent);
    static void SetParentPreserveLocalScale(Ref<Transform> self, Ref<Transform> parent, bool worldPositionStays = true);
    static void SetParentPreserveWorldScale(Ref<Transform> self, Ref<Transform> parent, bool worldPositionStays = true);
};

}

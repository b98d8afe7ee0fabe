/*
 * Builds paths up the hierarchy, searches and lists nodes down it, and moves nodes to a new parent
 * while keeping chosen parts of their transform. Listing nodes and gathering components both rest
 * on `ProcessHierarchy`, whose callback decides whether a node's children are entered. The methods
 * that keep a scale read it before `SetParent` and write it back afterwards.
 */
#include "Core/Extensions/TransformExtensions.h"

namespace Kestrane::Core::Runtime::inline Extensions {

std::string TransformExtensions::GetFullPath(Ref<Transform> self, Ref<Transform> root, int skipParents) {
    std::vector<std::string> names;
    Ref<Transform> node = self;
    for (; node && node != root; node = node->Parent()) {
        names.push_back(node->Name());
    }
    // The walk ran past the top without meeting `root`, so `root` is not above `self`.
    if (root && !node) {
        throw ArgumentError("There is no path between " + self->Name() + " and " + root->Name(), "root");
    }
    if (skipParents > std::ssize(names)) {
        throw InvalidOperationError("The path has fewer names than are to be skipped.");
    }
    std::string path;
    // The names run from `self` upwards, so they are read backwards and the skipped ones fall off
    // the top end: c, b, a with one skipped gives "b/c". Skipping all of them gives an empty path,
    // and a negative count skips none.
    for (auto i = std::ssize(names) - std::max(skipParents, 0) - 1; i >= 0; --i) {
        path += names[i];
        path += i > 0 ? "/" : "";
    }
    return path;
}

Ref<Transform> TransformExtensions::FindChildRecursively(Ref<Transform> self, std::string_view name) {
    for (Transform* child : self->LiveChildren()) {
        if (child->Name() == name) {
            return child;
        }
    }
    // Searches one child's whole subtree before the next child's, so a deep match under an earlier
    // child wins over a shallower one under a later child.
    for (Transform* child : self->LiveChildren()) {
        if (const Ref<Transform> found = FindChildRecursively(child, name)) {
            return found;
        }
    }
    return nullptr;
}

Ref<Transform> TransformExtensions::FindInChildren(Ref<Transform> self, std::string_view path) {
    const std::size_t slash = path.find('/');
    const Ref<Transform> first = FindChildRecursively(self, path.substr(0, slash));
    // The rest of the path is looked up from this one match; if that fails, no other node with the
    // same first name is tried.
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

std::vector<Ref<Transform>> TransformExtensions::EnumerateParents(Ref<Transform> self) {
    std::vector<Ref<Transform>> parents;
    for (Ref<Transform> parent = self->Parent(); parent; parent = parent->Parent()) {
        parents.push_back(parent);
    }
    return parents;
}

std::vector<Ref<Transform>> TransformExtensions::EnumerateHierarchy(Ref<Transform> root, const Condition& condition,
                                                                    bool includeLeafs, bool includeRoot) {
    std::vector<Ref<Transform>> transforms;
    ProcessHierarchy(root, [&](Ref<Transform> node) {
        // Runs once for each node reached, the root too even when it is left out of the result, so
        // a root that fails the condition ends the walk at once.
        const bool goToChildren = !condition || condition(node);
        if ((goToChildren || includeLeafs) && (includeRoot || node != root)) {
            transforms.push_back(node);
        }
        return goToChildren;
    });
    return transforms;
}

void TransformExtensions::ProcessHierarchy(Ref<Transform> root, const Condition& processor) {
    std::vector<Ref<Transform>> queue{root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // Copied out, because the insert below may reallocate the vector and leave a reference
        // dangling. Entries stay in place once handled; only `next` moves on.
        const Ref<Transform> node = queue[next];
        if (node && (!processor || processor(node))) {
            queue.insert(queue.end(), node->LiveChildren().begin(), node->LiveChildren().end());
        }
    }
}

std::vector<Ref<Object>> TransformExtensions::GetComponentsInChildrenWhile(Ref<Transform> root,
                                                                           const TypeInfo& componentType,
                                                                           const Condition& condition,
                                                                           bool includeInactive, bool includeLeafs,
                                                                           bool includeRoot) {
    auto components = GetComponentsInChildrenWhile<Object>(root, condition, includeInactive, includeLeafs, includeRoot);
    // The type is known only at run time, so the components are gathered as plain objects and
    // filtered here, which keeps their order.
    std::erase_if(components, [&](const Ref<Object>& component) { return !componentType.IsInstance(component.Get()); });
    return components;
}

void TransformExtensions::SetParentInheritPosition(Ref<Transform> self, Ref<Transform> parent) {
    // Cleared first, so that the zero is the local position carried over to the new parent.
    self->SetLocalPosition({});
    self->SetParent(parent, Keep::Local);
}

void TransformExtensions::SetParentPreserveLocalScale(Ref<Transform> self, Ref<Transform> parent,
                                                      bool worldPositionStays) {
    // Read before the move, since keeping the world placement can change the local scale.
    const Vector3 scale = self->LocalScale();
    self->SetParent(parent, worldPositionStays ? Keep::World : Keep::Local);
    self->SetLocalScale(scale);
}

void TransformExtensions::SetParentPreserveWorldScale(Ref<Transform> self, Ref<Transform> parent,
                                                      bool worldPositionStays) {
    const Vector3 before = self->WorldScale();
    self->SetParent(parent, worldPositionStays ? Keep::World : Keep::Local);
    const Vector3 after = self->WorldScale();
    Vector3 scale = self->LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        // Corrects each axis by the ratio of world scales: 2 before and 4 after halves the local
        // scale. An axis that ends up near 0 is set to 0, as no factor could restore it and the
        // division would fail.
        scale[axis] *= Math::Approximately(after[axis], 0) ? 0 : before[axis] / after[axis];
    }
    self->SetLocalScale(scale);
}

}

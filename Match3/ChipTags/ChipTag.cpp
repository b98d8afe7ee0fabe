/*
 * Answers whether one tag falls under another by climbing the parent links, and checks those links
 * after loading. The climb has no guard of its own against loops, so it relies on
 * OnAfterDeserialize having refused them.
 */
#include "Match3/ChipTags/ChipTag.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline ChipTags {

KESTRANE_TYPE(ChipTag);

void ChipTag::Describe(Type<ChipTag>& type) {
    type.Is<BaseScriptableObject>().Field("_parents", &ChipTag::_parents).Field("_isAbstract", &ChipTag::_isAbstract);
}

bool ChipTag::IsChildOf(const ChipTagPtr& tag) const {
    // Recurses through IsSameOrChildOf, so a grandparent counts as well as a direct parent.
    return std::ranges::any_of(_parents, [&](const ChipTagPtr& parent) { return parent->IsSameOrChildOf(tag); });
}

bool ChipTag::IsSameOrChildOf(const ChipTagPtr& tag) const {
    // A null tag matches nothing. The cheap identity test comes before the climb.
    return tag && (tag.get() == this || Equals(*tag) || IsChildOf(tag));
}

void ChipTag::OnAfterDeserialize() {
    for (const ChipTagPtr& parent : _parents) {
        if (!parent) {
            throw ContentError("_parents.Contains(null)");
        }
        // Other tags may not have been checked yet, so this walk must survive their loops too.
        std::vector<const ChipTag*> ancestors{parent.get()};
        // Walks by index because the list grows inside the loop, and push_back may move its
        // elements.
        for (std::size_t i = 0; i < ancestors.size(); ++i) {
            if (ancestors[i] == this) {
                // Built before the clear below, since `parent` refers to an element of _parents.
                const std::string message =
                    fmt::format("Circular parenting in '{}' with '{}' parent", Name(), parent->Name());
                // Without its parents the tag no longer closes a loop, so later climbs through it
                // end.
                _parents.clear();
                throw ContentError(message);
            }
            for (const ChipTagPtr& next : ancestors[i]->_parents) {
                if (next && std::ranges::find(ancestors, next.get()) == ancestors.end()) {
                    ancestors.push_back(next.get());
                }
            }
        }
    }
}

}

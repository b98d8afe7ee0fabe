/*
 * Stores chip tags by name and finds them again in the tag container. The set's synchronizer
 * passes each element to the single-tag one, so both follow the same rules for names.
 */
#include "Match3/ChipTags/ChipTagSynchronizer.h"

#include "Match3/ChipTags/ChipTagContainer.h"

namespace Kestrane::Match3::Runtime::inline ChipTags {

NodePtr ChipTagSynchronizer::Serialize(const ChipTagPtr& tag) {
    return MakeValueNode(Required(tag).Name());
}

ChipTagPtr ChipTagSynchronizer::Deserialize(const NodePtr& node) {
    const auto& name = NodeValueAs<std::string>(node);
    for (const ChipTagPtr& tag : Required(_container)) {
        // Empty entries in the container are skipped. The first tag with the name wins, so names
        // have to be unique for a tag to come back as itself.
        if (tag && tag->Name() == name) {
            return tag;
        }
    }
    // An unknown name is an error, not a dropped tag, so data that names a renamed tag fails to
    // load.
    throw InvalidOperationError("Can't deserialize ChipTagSet. Didn't find chip tag '" + name + "'.");
}

NodePtr ChipTagsHashSetSynchronizer::Serialize(const ChipTagsHashSet& tags) {
    const auto node = std::make_shared<DictionaryNode>("ChipTagsHashSet");
    const auto names = node->SetList("ChipTags");
    for (const ChipTagPtr& tag : tags) {
        names->AddNode(_chipTagSynchronizer.Serialize(tag));
    }
    return node;
}

ChipTagsHashSet ChipTagsHashSetSynchronizer::Deserialize(const NodePtr& node) {
    // The key must match the one that Serialize writes.
    const auto names = NodeAs<DictionaryNode>(node).GetList("ChipTags");
    ChipTagsHashSet tags;
    for (const NodePtr& name : *names) {
        tags.Add(_chipTagSynchronizer.Deserialize(name));
    }
    return tags;
}

}

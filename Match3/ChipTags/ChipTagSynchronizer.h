/*
 * Declares the converters between tags and stored names, one for a single tag and one for a set
 * that is built on the first.
 */
#pragma once

#include "Core/Synchronization/ISynchronizer.h"
#include "Match3/ChipTags/ChipTagsHashSet.h"

namespace Kestrane::Match3::Runtime::inline ChipTags {

class ChipTagContainer;

/// Stores a tag as its asset's name.
class ChipTagSynchronizer final : public ISynchronizer<ChipTagPtr> {
public:
    explicit ChipTagSynchronizer(std::shared_ptr<ChipTagContainer> container) : _container(std::move(container)) {}

    NodePtr Serialize(const ChipTagPtr& tag) override;
    ChipTagPtr Deserialize(const NodePtr& node) override;

private:
    // Needed for reading only, to turn a name into a tag; writing takes the name from the tag
    // itself.
    std::shared_ptr<ChipTagContainer> _container;
};

/// Stores tags as {"ChipTags": [names]}.
class ChipTagsHashSetSynchronizer final : public ISynchronizer<ChipTagsHashSet> {
public:
    // Keeps no container of its own, but hands it on to the converter for single tags.
    explicit ChipTagsHashSetSynchronizer(std::shared_ptr<ChipTagContainer> container)
        : _chipTagSynchronizer(std::move(container)) {}

    NodePtr Serialize(const ChipTagsHashSet& tags) override;
    ChipTagsHashSet Deserialize(const NodePtr& node) override;

private:
    // Used for each element in both directions, so a missing tag fails the whole set.
    ChipTagSynchronizer _chipTagSynchronizer;
};

}

#pragma once

#include "Match3/ChipTags/ChipTag.h"

#include <span>

namespace Kestrane::Match3::Runtime::inline ChipTags {

/// Tags in order, of which a more general one displaces a related one. Content writes a list.
class ChipTagSet {
public:
    using value_type = ChipTagPtr;

    ChipTagSet() = default;
    explicit ChipTagSet(bool allowsAbstract) : _allowsAbstract(allowsAbstract) {}

    bool AbstractAllowed() const { return _allowsAbstract; }
    int Count() const { return static_cast<int>(_chipTags.size()); }
    bool IsEmpty() const { return _chipTags.empty(); }
    auto begin() const { return _chipTags.begin(); }
    auto end() const { return _chipTags.end(); }

    /// Leaves out a tag that a member covers, and replaces the first member that it covers. Returns whether the set
    /// changed.
    bool Add(const ChipTagPtr& newTag);
    void AddRange(const ChipTagSet& tags);
    /// Removes the member that `Find` gives.
    void Remove(const ChipTagPtr& chipTag);
    void Clear() { _chipTags.clear(); }

    /// The first member that is the tag or a child of it.
    ChipTagPtr Find(const ChipTagPtr& tag) const;
    bool Has(const ChipTagPtr& tag) const { return Locate(tag) != end(); }
    /// The order of `tags` decides which member wins.
    ChipTagPtr FindFirstOf(std::span<const ChipTagPtr> tags) const;
    ChipTagPtr FindFirstChildOf(const ChipTagPtr& parentTag) const;
    ChipTagPtr GetFirst(bool mightBeAbstract) const;

    void Read(const ContentValue& content);

private:
    std::vector<ChipTagPtr>::const_iterator Locate(const ChipTagPtr& tag) const;

    std::vector<ChipTagPtr> _chipTags;
    bool _allowsAbstract = true;
};

}

/*
 * Keeps an ordered list of tags and answers queries that respect the tag hierarchy. Add compares a
 * new tag with the members in both directions, while Find, Has and Remove share Locate and so
 * agree on which member matches.
 */
#include "Match3/ChipTags/ChipTagSet.h"

namespace Kestrane::Match3::Runtime::inline ChipTags {

bool ChipTagSet::Add(const ChipTagPtr& newTag) {
    if (Required(newTag).IsAbstract() && !_allowsAbstract) {
        throw ArgumentError("Can't add abstract tag to set with non-abstract tags restriction", "newTag");
    }
    for (ChipTagPtr& member : _chipTags) {
        // Nothing is gained by adding Red when its parent Color is already a member.
        if (newTag->IsSameOrChildOf(member)) {
            return false;
        }
        // The broader tag takes over the member's place in the order. With Red and Blue both under
        // Color, adding Color to [Red, Blue] gives [Color, Blue], as the search ends at the first
        // hit.
        if (member->IsChildOf(newTag)) {
            member = newTag;
            return true;
        }
    }
    _chipTags.push_back(newTag);
    return true;
}

void ChipTagSet::AddRange(const ChipTagSet& tags) {
    // If Add refuses a tag, its error ends the loop and the tags added before it stay.
    for (const ChipTagPtr& tag : tags) {
        Add(tag);
    }
}

void ChipTagSet::Remove(const ChipTagPtr& chipTag) {
    // At most one member goes, and an unmatched tag changes nothing.
    if (const auto found = Locate(chipTag); found != end()) {
        _chipTags.erase(found);
    }
}

ChipTagPtr ChipTagSet::Find(const ChipTagPtr& tag) const {
    const auto found = Locate(tag);
    return found == end() ? nullptr : *found;
}

ChipTagPtr ChipTagSet::FindFirstOf(std::span<const ChipTagPtr> tags) const {
    for (const ChipTagPtr& tag : tags) {
        if (ChipTagPtr found = Find(tag)) {
            return found;
        }
    }
    return nullptr;
}

ChipTagPtr ChipTagSet::FindFirstChildOf(const ChipTagPtr& parentTag) const {
    // Stricter than Find: a member that is the parent tag itself doesn't count.
    const auto found =
        std::ranges::find_if(_chipTags, [&](const ChipTagPtr& tag) { return tag->IsChildOf(parentTag); });
    return found == end() ? nullptr : *found;
}

ChipTagPtr ChipTagSet::GetFirst(bool mightBeAbstract) const {
    const auto found =
        std::ranges::find_if(_chipTags, [&](const ChipTagPtr& tag) { return mightBeAbstract || !tag->IsAbstract(); });
    return found == end() ? nullptr : *found;
}

void ChipTagSet::Read(const ContentValue& content) {
    // Takes the list as written, without the merging that Add does.
    _chipTags = content.As<std::vector<ChipTagPtr>>();
    for (const ChipTagPtr& tag : _chipTags) {
        if (!tag) {
            content.Fail("a tag is missing");
        }
        if (tag->IsAbstract() && !_allowsAbstract) {
            content.Fail("the abstract tag '" + tag->Name() + "' is not allowed here");
        }
    }
}

std::vector<ChipTagPtr>::const_iterator ChipTagSet::Locate(const ChipTagPtr& tag) const {
    // The match goes one way. A set with Red answers to its parent Color, but a set with Color
    // doesn't answer to Red.
    return std::ranges::find_if(_chipTags, [&](const ChipTagPtr& member) { return member->IsSameOrChildOf(tag); });
}

}

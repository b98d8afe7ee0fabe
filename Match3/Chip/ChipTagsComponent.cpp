/*
 * Merges a chip's own tags and those pushed on it into one total set, which the searches read. A
 * change to either source is followed by RebuildTotal, so the total does not lag behind; only
 * changes to the pushed tags raise an event. A search that finds nothing in the total may go on
 * through the container into the tags of the chip inside, layer by layer, until one answers or the
 * way in is closed.
 */
#include "Match3/Chip/ChipTagsComponent.h"

#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipContainerComponent.h"

namespace Kestrane::Match3::Runtime::inline Chip {

KESTRANE_TYPE(ChipTagsComponent);

void ChipTagsComponent::Describe(Type<ChipTagsComponent>& type) {
    type.Is<BaseBehaviour, IDisposable>().Field("_tags", &ChipTagsComponent::_tags);
}

void ChipTagsComponent::OnAfterDeserialize() {
    ChipTagSet ownTags;
    ownTags.AddRange(_tags);
    SetOwnTags(std::move(ownTags));
}

void ChipTagsComponent::Awake() {
    _chipContainer = GetComponent<ChipContainerComponent>();
}

void ChipTagsComponent::SetOwnTags(ChipTagSet tags) {
    _ownTags = std::move(tags);
    RebuildTotal();
}

bool ChipTagsComponent::Has(const ChipTagPtr& tag, bool checkChildren, bool checkOnlyVisibleChildren,
                            bool checkOnlyMatchEnablingChildren) const {
    if (_totalTags.Has(tag)) {
        return true;
    }
    if (!checkChildren || !_chipContainer || !_chipContainer->Chip()) {
        return false;
    }
    // Visibility wins when both flags are set: match enabling is then not asked about. With
    // neither flag, any held chip is searched.
    const bool canLookInside = checkOnlyVisibleChildren
                                   ? _chipContainer->IsContainingChipVisible()
                                   : !checkOnlyMatchEnablingChildren || _chipContainer->IsMatchEnablingChipVisible();
    return canLookInside &&
           _chipContainer->Chip()->Tags()->Has(tag, true, checkOnlyVisibleChildren, checkOnlyMatchEnablingChildren);
}

ChipTagPtr ChipTagsComponent::Find(const ChipTagPtr& tag, bool checkVisibleChildren) const {
    return FindFirstOf({&tag, 1}, checkVisibleChildren);
}

ChipTagPtr ChipTagsComponent::FindFirstOf(std::span<const ChipTagPtr> tags, bool checkVisibleChildren) const {
    if (ChipTagPtr found = _totalTags.FindFirstOf(tags); found || !checkVisibleChildren) {
        return found;
    }
    const Ref<ChipTagsComponent> inner = VisibleInnerTags();
    return inner ? inner->FindFirstOf(tags, true) : nullptr;
}

ChipTagPtr ChipTagsComponent::GetFirst(bool checkVisibleChildren, bool mightBeAbstract) const {
    if (ChipTagPtr found = _totalTags.GetFirst(mightBeAbstract); found || !checkVisibleChildren) {
        return found;
    }
    const Ref<ChipTagsComponent> inner = VisibleInnerTags();
    return inner ? inner->GetFirst(true, false) : nullptr;
}

void ChipTagsComponent::AddRange(const ChipTagSet& tags) {
    _ownTags.AddRange(tags);
    RebuildTotal();
}

void ChipTagsComponent::Push(const ChipTagPtr& tag) {
    _pushedTags.Add(tag);
    OnPushedTagsChanged();
}

void ChipTagsComponent::Pop(const ChipTagPtr& tag) {
    _pushedTags.Remove(tag);
    OnPushedTagsChanged();
}

// Raises the event even if nothing was pushed, and so does Dispose, which comes through here.
void ChipTagsComponent::ClearPushedTags() {
    _pushedTags.Clear();
    OnPushedTagsChanged();
}

// Built anew rather than patched, so that popping a tag which the chip also owns leaves it in the
// total.
void ChipTagsComponent::RebuildTotal() {
    _totalTags.Clear();
    _totalTags.AddRange(_ownTags);
    _totalTags.AddRange(_pushedTags);
}

void ChipTagsComponent::OnPushedTagsChanged() {
    RebuildTotal();
    PushedTagSetChanged.Raise();
}

// The visibility check must also answer false for an empty slot, since the held chip is
// dereferenced right after it.
Ref<ChipTagsComponent> ChipTagsComponent::VisibleInnerTags() const {
    return _chipContainer && _chipContainer->IsContainingChipVisible() ? _chipContainer->Chip()->Tags() : nullptr;
}

}

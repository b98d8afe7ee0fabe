#pragma once

#include "Match3/ChipTags/ChipTagSet.h"

namespace Kestrane::Match3::Runtime::inline Chip {

class ChipContainerComponent;

/// A chip's tags: its own, and those pushed on it in play. Searches may go on into the chip that it holds.
class ChipTagsComponent final : public BaseBehaviour, public virtual IDisposable {
public:
    static void Describe(Type<ChipTagsComponent>& type);

    Event<> PushedTagSetChanged;

    /// As authored on the template.
    const ChipTagSet& Tags() const { return _tags; }
    /// The authored ones and those of the chip's settings.
    const ChipTagSet& OwnTags() const { return _ownTags; }
    void SetOwnTags(ChipTagSet tags);
    const ChipTagSet& TotalTags() const { return _totalTags; }

    bool Has(const ChipTagPtr& tag, bool checkChildren = false, bool checkOnlyVisibleChildren = false,
             bool checkOnlyMatchEnablingChildren = false) const;
    ChipTagPtr Find(const ChipTagPtr& tag, bool checkVisibleChildren) const;
    ChipTagPtr FindFirstOf(std::span<const ChipTagPtr> tags, bool checkVisibleChildren) const;
    ChipTagPtr GetFirst(bool checkVisibleChildren, bool mightBeAbstract) const;

    /// Adds to the own tags, without an event.
    void AddRange(const ChipTagSet& tags);
    void Push(const ChipTagPtr& tag);
    void Pop(const ChipTagPtr& tag);
    void ClearPushedTags();

    void OnAfterDeserialize() override;
    void Dispose() override { ClearPushedTags(); }

private:
    void Awake() override;
    void RebuildTotal();
    void OnPushedTagsChanged();
    Ref<ChipTagsComponent> VisibleInnerTags() const;

    ChipTagSet _tags{false};
    ChipTagSet _ownTags;
    ChipTagSet _pushedTags;
    ChipTagSet _totalTags;
    Ref<ChipContainerComponent> _chipContainer;
};

}

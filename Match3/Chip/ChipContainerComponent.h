#pragma once

#include "Match3/Chip/ChipMovementType.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/ChipTags/ChipTagSet.h"

namespace Kestrane::Match3::Runtime::inline Chip {

class ChipComponent;

/// One slot for a chip. A cell has one, and so has a chip that holds another, which makes a stack of layers. The slot's
/// object is its chip's parent, and the chip works out its place from that.
class ChipContainerComponent final : public BaseBehaviour, public virtual IDisposable {
public:
    static void Describe(Type<ChipContainerComponent>& type);

    // The old chip, then the new one.
    Event<Ref<ChipComponent>, Ref<ChipComponent>> ChipChanged;
    Event<Ref<ChipComponent>, Ref<ChipComponent>> ChipChangedSilently;

    Ref<ChipComponent> Chip() const { return _chip; }
    bool IsContainingChipVisible() const;
    bool IsMatchEnablingChipVisible() const;
    bool ContainsChipOnGeneration() const { return _containsChipOnGeneration; }

    /// The usual way in: a live chip moves in at once, anything else is just set.
    void PutChip(Ref<ChipComponent> chip);
    /// Without a movement.
    void SetChip(Ref<ChipComponent> chip);
    void SetChipSilently(Ref<ChipComponent> chip);
    void DeleteChipSilently() { SetChipSilently(nullptr); }
    /// The chip's old cell hears that it left before this slot tells that it came.
    void ChangeChip(Ref<ChipComponent> chip, ChipMovementType movementType);
    void ChangeChipSilently(Ref<ChipComponent> chip, ChipMovementType movementType);

    void SwapChips(Ref<ChipContainerComponent> other, ChipMovementType movementType);
    void SwapChipsSilently(Ref<ChipContainerComponent> other);
    /// Each chip moves to the next container, with the type given for the one it leaves, or else immediately.
    static void RotateChips(const std::vector<Ref<ChipContainerComponent>>& containers,
                            const std::vector<ChipMovementType>& movementTypes = {});

    bool CanInsertChip() const;
    /// Into the innermost layer, if that is free and takes chips from this source.
    bool PushChip(Ref<ChipComponent> chip, GenerationSource source);
    /// Takes the innermost chip out.
    Ref<ChipComponent> PopChip();
    /// The innermost chip; for an empty slot, the chip that owns it.
    Ref<ChipComponent> GetTopChip() const;
    /// This slot and those inside it. The last may be empty.
    std::vector<Ref<ChipContainerComponent>> Layers();

    void Dispose() override { _chip = nullptr; }

private:
    Ref<ChipContainerComponent> InnerSlot() const;
    bool HoldsAnyOf(const ChipTagSet& tags) const;
    void SwapChipsInternal(ChipContainerComponent& other);
    void NotifyChange(Ref<ChipContainerComponent> previousSlot, Ref<ChipComponent> oldChip,
                      Ref<ChipComponent> newChip) const;

    Ref<ChipComponent> _chip;
    ChipTagSet _visibleChipTags;
    ChipTagSet _matchEnablingChipTags;
    bool _containsChipOnGeneration = true;
};

}

/*
 * Manages a slot for one chip, and the chain of slots that arises when that chip carries a slot
 * itself. A change first updates `_chip` and the chip's transform parent, then moves the chip if
 * it is active, and raises `ChipChanged` last, when the slots are settled. The silent forms leave
 * that event out. An active chip learns its new place from the change of parent, not from a call
 * by the slot.
 */
#include "Match3/Chip/ChipContainerComponent.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipTagsComponent.h"

namespace Kestrane::Match3::Runtime::inline Chip {

KESTRANE_TYPE(ChipContainerComponent);

void ChipContainerComponent::Describe(Type<ChipContainerComponent>& type) {
    type.Is<BaseBehaviour, IDisposable>()
        .Field("_visibleChipTags", &ChipContainerComponent::_visibleChipTags)
        .Field("_matchEnablingChipTags", &ChipContainerComponent::_matchEnablingChipTags)
        .Field("_containsChipOnGeneration", &ChipContainerComponent::_containsChipOnGeneration);
}

bool ChipContainerComponent::IsContainingChipVisible() const {
    return HoldsAnyOf(_visibleChipTags);
}

bool ChipContainerComponent::IsMatchEnablingChipVisible() const {
    return HoldsAnyOf(_matchEnablingChipTags);
}

void ChipContainerComponent::PutChip(Ref<ChipComponent> chip) {
    // An inactive chip, or none, is only put in place; an active one also goes through `MoveTo`
    // and its events.
    if (chip && chip->IsActiveAndEnabled()) {
        ChangeChip(chip, ChipMovementType::Immediate);
    } else {
        SetChip(chip);
    }
}

void ChipContainerComponent::SetChip(Ref<ChipComponent> chip) {
    // Both are read before the change, which overwrites them.
    const Ref<ChipContainerComponent> previousSlot = chip ? chip->ParentContainer() : nullptr;
    const Ref<ChipComponent> oldChip = _chip;
    SetChipSilently(chip);
    NotifyChange(previousSlot, oldChip, chip);
}

void ChipContainerComponent::SetChipSilently(Ref<ChipComponent> chip) {
    if (_chip) {
        // The old chip is only detached, not destroyed; `PopChip` relies on this to hand it on.
        _chip->GetTransform()->SetParent(nullptr);
    }
    _chip = chip;
    if (!chip) {
        return;
    }
    // A sleeping chip does not follow its parent, so the slot that it names may have let go of it already.
    if (const auto previousSlot = chip->ParentContainer();
        previousSlot && previousSlot != this && previousSlot->_chip == chip) {
        previousSlot->DeleteChipSilently();
    }
    // Set before the parent and kept as a local offset, so the chip lands exactly on the slot.
    chip->GetTransform()->SetLocalPosition({});
    chip->GetTransform()->SetParent(GetTransform(), Keep::Local);
}

void ChipContainerComponent::ChangeChip(Ref<ChipComponent> chip, ChipMovementType movementType) {
    // The chip must not be empty here. The slot told of the loss is the one its cell names, read
    // before the chip leaves.
    const Ref<ChipContainerComponent> previousSlot = chip->Cell() ? chip->Cell()->ChipContainer() : nullptr;
    const Ref<ChipComponent> oldChip = _chip;
    ChangeChipSilently(chip, movementType);
    NotifyChange(previousSlot, oldChip, chip);
}

void ChipContainerComponent::ChangeChipSilently(Ref<ChipComponent> chip, ChipMovementType movementType) {
    SetChipSilently(chip);
    chip->MoveTo(this, movementType, false);
}

void ChipContainerComponent::SwapChips(Ref<ChipContainerComponent> other, ChipMovementType movementType) {
    const Ref<ChipComponent> leaving = _chip;
    const Ref<ChipComponent> coming = other->_chip;
    // Both slots are settled before either chip moves, so listeners do not see a half-done swap.
    // If one slot was empty, only one chip moves.
    SwapChipsInternal(*other);
    if (coming) {
        coming->MoveTo(this, movementType, false);
    }
    if (leaving) {
        // Only the chip that leaves this slot is marked as leading the swap.
        leaving->MoveTo(other, movementType, true);
    }
    ChipChanged.Raise(leaving, coming);
    other->ChipChanged.Raise(coming, leaving);
}

void ChipContainerComponent::SwapChipsSilently(Ref<ChipContainerComponent> other) {
    const Ref<ChipComponent> leaving = _chip;
    const Ref<ChipComponent> coming = other->_chip;
    SwapChipsInternal(*other);
    if (coming) {
        // Sets the position without a movement, so the chips do not destabilize the field.
        coming->SetPositionFrom(this);
    }
    if (leaving) {
        leaving->SetPositionFrom(other);
    }
    ChipChangedSilently.Raise(leaving, coming);
    other->ChipChangedSilently.Raise(coming, leaving);
}

void ChipContainerComponent::RotateChips(const std::vector<Ref<ChipContainerComponent>>& containers,
                                         const std::vector<ChipMovementType>& movementTypes) {
    const std::size_t count = containers.size();
    // Checked before anything changes, so a throw leaves the slots as they were.
    if (!movementTypes.empty() && movementTypes.size() < count) {
        throw ArgumentOutOfRangeError("movementTypes");
    }
    // Moves each chip one slot on and the last to the front. A, B, C becomes A, C, B after the
    // first swap and C, A, B after the second.
    for (std::size_t i = count; i-- > 1;) {
        containers[i]->SwapChipsInternal(*containers[i - 1]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (const Ref<ChipComponent> chip = containers[i]->_chip) {
            // Types go by the slot a chip came from: of three slots, the chip now in slot 0 came
            // from (0 + 3 - 1) % 3 = 2.
            const std::size_t source = (i + count - 1) % count;
            chip->MoveTo(containers[i], movementTypes.empty() ? ChipMovementType::Immediate : movementTypes[source],
                         false);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The chip that used to be in this slot is now in the next one.
        containers[i]->ChipChanged.Raise(containers[(i + 1) % count]->_chip, containers[i]->_chip);
    }
}

bool ChipContainerComponent::CanInsertChip() const {
    const Ref<ChipContainerComponent> inner = InnerSlot();
    // The innermost slot decides, so an occupied slot still has room if its chip carries an empty
    // one.
    return inner ? inner->CanInsertChip() : !_chip;
}

bool ChipContainerComponent::PushChip(Ref<ChipComponent> chip, GenerationSource source) {
    if (_chip) {
        const Ref<ChipContainerComponent> inner = InnerSlot();
        // False means that the chip was not placed and is still the caller's.
        return inner && inner->PushChip(chip, source);
    }
    const bool isPlacedOnPurpose =
        source == GenerationSource::Instantiation || source == GenerationSource::PredefinedFieldInitialization;
    if (!isPlacedOnPurpose && !_containsChipOnGeneration) {
        return false;
    }
    PutChip(chip);
    return true;
}

Ref<ChipComponent> ChipContainerComponent::PopChip() {
    // Takes the innermost chip first: if A holds B, the first call returns B and the second A.
    if (const Ref<ChipContainerComponent> inner = InnerSlot(); inner && inner->_chip) {
        return inner->PopChip();
    }
    const Ref<ChipComponent> chip = _chip;
    PutChip(nullptr);
    return chip;
}

Ref<ChipComponent> ChipContainerComponent::GetTopChip() const {
    if (!_chip) {
        // An empty slot on a chip means that this chip is the top one; an empty slot elsewhere
        // gives nothing.
        return GetComponent<ChipComponent>();
    }
    const Ref<ChipContainerComponent> inner = InnerSlot();
    return inner ? inner->GetTopChip() : _chip;
}

std::vector<Ref<ChipContainerComponent>> ChipContainerComponent::Layers() {
    std::vector<Ref<ChipContainerComponent>> layers;
    // Runs from the outermost slot inwards and includes a last slot that is empty.
    for (Ref<ChipContainerComponent> slot = this; slot; slot = slot->InnerSlot()) {
        layers.push_back(slot);
    }
    return layers;
}

Ref<ChipContainerComponent> ChipContainerComponent::InnerSlot() const {
    return _chip ? _chip->GetComponent<ChipContainerComponent>() : nullptr;
}

bool ChipContainerComponent::HoldsAnyOf(const ChipTagSet& tags) const {
    return _chip && _chip->Tags()->FindFirstOf(tags, true);
}

void ChipContainerComponent::SwapChipsInternal(ChipContainerComponent& other) {
    // Both slots change before either chip gets its new parent, since that can make the chip look
    // up its place at once. Callers set the positions afterwards.
    std::swap(_chip, other._chip);
    for (const ChipContainerComponent* slot : {this, &other}) {
        if (slot->_chip) {
            slot->_chip->GetTransform()->SetParent(slot->GetTransform());
        }
    }
}

void ChipContainerComponent::NotifyChange(Ref<ChipContainerComponent> previousSlot, Ref<ChipComponent> oldChip,
                                          Ref<ChipComponent> newChip) const {
    // Putting back the chip that is already there is not a change and raises nothing.
    if (oldChip == newChip) {
        return;
    }
    if (previousSlot) {
        previousSlot->ChipChanged.Raise(newChip, nullptr);
    }
    ChipChanged.Raise(oldChip, newChip);
}

}

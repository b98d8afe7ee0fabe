/*
 * Keeps one cell supplied with new chips and tries to break up runs of one colour. Once the cell
 * is watched, its events lead to `TryGenerateChip`, which asks the generation system for a chip
 * under tag bans, records its colour and shifts its view. The colour and the count are shared with
 * `OnFieldGenerated`, which starts them from the chip found in the cell after the first fill.
 * Dependencies must be injected before a cell is watched or a bonus generator is initialized,
 * because the generation system is used there unchecked.
 */
#include "Match3/ChipGeneration/GeneratorComponent.h"

#include "Core/Synchronization/State.h"
#include "Core/Synchronization/Synchronizers.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/BonusGeneratorPresenter.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/ChipGeneration/RulesListSynchronizer.h"
#include "Match3/ChipTags/ChipTagContainer.h"
#include "Match3/ChipTags/ChipTagSynchronizer.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Directions/Direction.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/LevelCompletion/LevelRewardSequence.h"
#include "Match3/Levels/LevelLayoutReader.h"
#include "Match3/Matching/MatchSystem.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

KESTRANE_TYPE(GeneratorComponent);

void GeneratorComponent::Describe(Type<GeneratorComponent>& type) {
    type.Is<BaseBehaviour, ILevelComponentSynchronizable, IInitable, IInjectable, IDisposable>()
        .Field("_generatedChipPresenterStateTrigger", &GeneratorComponent::_generatedChipPresenterStateTrigger)
        .Field("_sameChipsInRowLimit", &GeneratorComponent::_sameChipsInRowLimit);
}

// The reward sequence and the tag container may stay empty, so each use of them has to check
// first.
void GeneratorComponent::InjectDependencies(DependencyContainer& container) {
    _rewardSequence = container.ResolveOptional<LevelRewardSequence>();
    _generation = container.Resolve<GenerationSystem>();
    _gridSystem = container.Resolve<GridSystem>();
    _matchSystem = container.Resolve<MatchSystem>();
    _chipTagContainer = container.ResolveOptional<ChipTagContainer>();
}

void GeneratorComponent::Init() {
    _subscribedChips.clear();
    if (_rewardSequence) {
        _rewardSequence->Performing += {this, &GeneratorComponent::OnRewardSequencePerforming};
    }
}

void GeneratorComponent::Dispose() {
    // The member is emptied before the loop, so nothing that edits `_subscribedChips` meanwhile
    // can disturb the iteration.
    for (const Ref<ChipComponent>& chip : std::exchange(_subscribedChips, {})) {
        if (chip) {
            chip->Moved -= {this, &GeneratorComponent::OnChipMoved};
        }
    }
    if (_rewardSequence) {
        _rewardSequence->Performing -= {this, &GeneratorComponent::OnRewardSequencePerforming};
    }
    // Does nothing if `OnDisable` has already run, since the flag is cleared by then.
    StopWatchingCell();
}

// The parent wins over the stored grid position, and the first cell found is cached for later
// calls. Before injection only the parent can be searched.
Ref<CellComponent> GeneratorComponent::Cell() {
    if (!_cell) {
        _cell = GetComponentInParent<CellComponent>();
    }
    if (!_cell && _gridSystem) {
        _cell = _gridSystem->GetCell(_containingCellGridPosition);
    }
    return _cell;
}

void GeneratorComponent::Sync(State& state) {
    // Only a cell that it already knows: while the layout is read, the grid may hold another cell at the old place.
    if (_cell) {
        _containingCellGridPosition = _cell->GridPosition();
    }
    // Both fallbacks let the state be synchronized on a component that has had nothing injected.
    const auto tags = _chipTagContainer ? _chipTagContainer : ChipTagContainer::InstanceEditor();
    state.SyncObject("cellGridPosition", _containingCellGridPosition, Vector2IntSynchronizer());
    state.SyncObject("excludedChipTagSet", _notAllowedChips, ChipTagsHashSetSynchronizer(tags));
    state.SyncObject("specialRules", _specialRules,
                     RulesListSynchronizer(_generation ? _generation : LevelLayoutReader::CheckedGeneration()));
}

void GeneratorComponent::OnBuildingLevelSynchronized() {
    const Ref<CellComponent> cell = Cell();
    if (!cell) {
        // Without a cell there is nothing to refill: the generator stays, doing nothing.
        Log::Error(fmt::format("Generator at ({}, {}) stands where there is no cell", _containingCellGridPosition.x,
                               _containingCellGridPosition.y),
                   this);
        return;
    }
    // The parent must be set first: the zero position is relative to it and puts the generator at
    // the cell's origin.
    GetTransform()->SetParent(cell->GetTransform());
    GetTransform()->SetLocalPosition({});
}

void GeneratorComponent::FindSpecialChips(std::vector<Ref<ChipComponent>>& chips) const {
    // Goes through the virtual `SpecialRules`, so a bonus generator contributes nothing while the
    // reward sequence plays.
    for (const Ref<ChipGenerationRuleBase>& rule : SpecialRules()) {
        if (rule) {
            rule->FindSpecialChips(chips);
        }
    }
}

void GeneratorComponent::WatchCell() {
    const Ref<CellComponent> cell = Cell();
    // The flag keeps a repeated call from subscribing twice, which would handle each event twice.
    if (_isWatchingCell || !cell) {
        return;
    }
    _isWatchingCell = true;
    cell->ChipChanged += {this, &GeneratorComponent::OnChipChanged};
    cell->Stabilized += {this, &GeneratorComponent::TryGenerateChip};
    // If the field is already generated, this runs `OnFieldGenerated` at once, so a generator
    // enabled late still learns the colour in its cell.
    _generation->FieldGenerated += {this, &GeneratorComponent::OnFieldGenerated};
}

void GeneratorComponent::StopWatchingCell() {
    if (!std::exchange(_isWatchingCell, false)) {
        return;
    }
    // Uses the cached cell, the one `WatchCell` subscribed to, rather than starting a new search
    // during teardown.
    if (_cell) {
        _cell->ChipChanged -= {this, &GeneratorComponent::OnChipChanged};
        _cell->Stabilized -= {this, &GeneratorComponent::TryGenerateChip};
    }
    if (_generation) {
        _generation->FieldGenerated -= {this, &GeneratorComponent::OnFieldGenerated};
    }
}

void GeneratorComponent::OnFieldGenerated() {
    const Ref<CellComponent> cell = Cell();
    if (cell && !cell->IsEmpty()) {
        RememberColor(cell->Chip());
        // The chip already in the cell counts as the first of the row. If the cell is empty,
        // colour and count stay as they were.
        _chipsInRowAmount = 1;
    }
}

void GeneratorComponent::RememberColor(Ref<ChipComponent> chip) {
    _previousColor = _matchSystem->FindColorChipTag(chip, true);
}

void GeneratorComponent::TryGenerateChip() {
    const Ref<CellComponent> cell = Cell();
    // Both events may arrive when the cell is filled or still unsettled. The check also ends a
    // nested call made once the new chip is in the cell.
    if (!cell || !cell->IsEmpty() || !cell->IsStable()) {
        return;
    }
    // With a limit of 3 and a count of 1 after the first fill, two chips come freely and raise it
    // to 3. The next one may not repeat the colour before it, and the count restarts at 1.
    const bool isColorBanned = _chipsInRowAmount == _sameChipsInRowLimit;
    BannedChipTags bannedTags;
    if (isColorBanned && _previousColor) {
        bannedTags.Add(_previousColor);
    }
    if (_applyNotAllowedChipTags) {
        bannedTags.AddRange(_notAllowedChips);
    }
    // Taken once, so both tries work with the same rules.
    const ChipGenerationRuleList specialRules = SpecialRules();
    Ref<ChipComponent> chip = _generation->TryGenerateChip(cell, GenerationStage::Generators, specialRules, bannedTags);
    if (!chip) {
        // The second try gives up the colour, but keeps the exclusions even while the win is celebrated.
        BannedChipTags excludedTags;
        excludedTags.AddRange(_notAllowedChips);
        chip = _generation->TryGenerateChip(cell, GenerationStage::Generators, specialRules, excludedTags);
    }
    if (!chip) {
        return;
    }

    // Reached only with a chip in hand: after a failure the count stays at the limit, and the next
    // attempt bans the colour again.
    if (isColorBanned) {
        _chipsInRowAmount = 0;
    }
    RememberColor(chip);
    ++_chipsInRowAmount;

    if (const Ref<ChipPresenter> view = chip->Presenter()) {
        const Vector2Int gravity = DirectionExtensions::GetOffset(cell->Gravity());
        const Ref<Transform> viewTransform = view->GetTransform();
        // Only the view moves; the chip is already in the cell. With a gravity offset of (0, -1),
        // a view at y = 5 starts at y = 6.72.
        viewTransform->SetPosition(viewTransform->Position() - Vector3(gravity.x, gravity.y, 0) * Offset);
        view->SetTrigger(_generatedChipPresenterStateTrigger);
    }
    chip->Moved += {this, &GeneratorComponent::OnChipMoved};
    _subscribedChips.push_back(chip);
    // Raised last, so handlers find the colour, the count and the view already up to date.
    ChipGenerated.Raise(cell);
}

void GeneratorComponent::OnChipMoved(Ref<ChipComponent> chip, ChipMovementType /*type*/) {
    // Only the first move matters, so the chip is dropped from both the event and the list that
    // `Dispose` walks.
    chip->Moved -= {this, &GeneratorComponent::OnChipMoved};
    std::erase(_subscribedChips, chip);
}

KESTRANE_TYPE(BonusGeneratorComponent);

void BonusGeneratorComponent::Describe(Type<BonusGeneratorComponent>& type) {
    type.Is<GeneratorComponent>().Field("_presenter", &BonusGeneratorComponent::_presenter);
}

void BonusGeneratorComponent::Init() {
    GeneratorComponent::Init();
    GetGenerationSystem()->RegisterBonusGenerator(this);
}

void BonusGeneratorComponent::Dispose() {
    GeneratorComponent::Dispose();
    if (const Ref<GenerationSystem> generation = GetGenerationSystem()) {
        generation->UnregisterBonusGenerator(this);
    }
}

ChipGenerationRuleList BonusGeneratorComponent::SpecialRules() const {
    const Ref<LevelRewardSequence> sequence = RewardSequence();
    // Decided on each call, so nothing has to be restored afterwards. `Sync` uses the stored list
    // directly, and the pause doesn't affect what it writes.
    if (sequence && sequence->IsSequencePlaying()) {
        return {};
    }
    return GeneratorComponent::SpecialRules();
}

}

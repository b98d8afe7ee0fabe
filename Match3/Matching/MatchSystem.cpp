/*
 * Turns a dragged chain of cells into a timed series of hits, and answers which chips can match.
 * HandleChainDrag locks the grid's cells, arranges a bonus chip for a long chain, lists the cells
 * to hit and starts ImpactCells, which hits them in turn and ends the lock. The bonus takes the
 * chain's last cell once the chip there has been hit. Match searches go through the rules instance
 * made in Init, so they cannot run before it. A search from a cell first turns away cells that are
 * empty or unstable and chips that are blocked or consumed.
 */
#include "Match3/Matching/MatchSystem.h"

#include "Core/General/DataCache.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellProcessType.h"
#include "Match3/Chip/BlockReason.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Impacting/IHapticSystem.h"
#include "Match3/Impacting/Impact.h"
#include "Match3/Impacting/ImpactSystem.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Levels/ILevelSelection.h"

namespace Kestrane::Match3::Runtime::inline Matching {

namespace {

/// A bonus chip waiting for the chip in its cell to finish its hit. The chip's two events keep it alive until one of
/// them has been heard.
class PendingBonusChip final : public Object {
public:
    PendingBonusChip(Ref<ChipComponent> bonusChip, Ref<CellComponent> cell, Ref<ChipComponent> replacedChip)
        : _bonusChip(bonusChip), _cell(cell), _replacedChip(replacedChip) {}

    // Separate from the constructor because the events are given a shared pointer to the object,
    // and none exists until construction has finished.
    static void Subscribe(const std::shared_ptr<PendingBonusChip>& pending) {
        pending->_replacedChip->Impacted += {pending, &PendingBonusChip::OnImpacted};
        pending->_replacedChip->ImpactRejected += {pending, &PendingBonusChip::OnRejected};
    }

private:
    void Unsubscribe() {
        // Holds this object for the rest of the call, which the events no longer do.
        const auto self = shared_from_this();
        if (_replacedChip) {
            _replacedChip->Impacted -= {this, &PendingBonusChip::OnImpacted};
            _replacedChip->ImpactRejected -= {this, &PendingBonusChip::OnRejected};
        }
    }

    void OnImpacted(Ref<ChipComponent> /*chip*/, const std::shared_ptr<ImpactType>& /*type*/) {
        Unsubscribe();
        // Done only now because the replaced chip had to stay in the cell to take its hit.
        _cell->SetChip(_bonusChip);
        Log::Info("OnSpecialChipCreated");
        // The chip is read back from the cell, so the trigger goes to what the cell really holds,
        // and only if that has a presenter.
        if (const Ref<ChipComponent> placed = _cell->Chip(); placed && placed->Presenter()) {
            placed->Presenter()->SetTrigger("OnSpecialChipCreated");
        }
    }

    /// A chip that refuses the hit stays in the cell, so the bonus would have none: it is not left at all.
    void OnRejected(Ref<ChipComponent> /*chip*/, const std::shared_ptr<ImpactType>& /*type*/) {
        Unsubscribe();
        if (_bonusChip) {
            // LeaveBonusChip has already created the chip, so it has to be destroyed rather than
            // merely forgotten.
            _bonusChip->DestroyChip();
        }
    }

    Ref<ChipComponent> _bonusChip;
    Ref<CellComponent> _cell;
    Ref<ChipComponent> _replacedChip;
};

// False for a missing chip and also for a tag that was not set, so an unset tag field simply
// matches nothing.
bool HasTag(const Ref<ChipComponent>& chip, const ChipTagPtr& tag) {
    return chip && tag && chip->Tags()->Has(tag, true);
}

}

KESTRANE_TYPE(MatchSystem);

void MatchSystem::Describe(Type<MatchSystem>& type) {
    type.Is<BaseBehaviour, IChainDragHandler, IInitable, IInjectable, IFieldDestabilizer, IDisposable>()
        .Field("_cellsImpactCountForStarReward", &MatchSystem::_cellsImpactCountForStarReward)
        .Field("_chipImpactDelay", &MatchSystem::_chipImpactDelay)
        .Field("_plusImpactDelay", &MatchSystem::_plusImpactDelay)
        .Field("_backToGenerationDelay", &MatchSystem::_backToGenerationDelay)
        .Field("_plusChip", &MatchSystem::_plusChip)
        .Field("_bombChip", &MatchSystem::_bombChip)
        .Field("_rules", &MatchSystem::_rules)
        .Field("_defaultImpactType", &MatchSystem::_defaultImpactType)
        .Field("_specialImpactTypes", &MatchSystem::_specialImpactTypes)
        .Field("_matchBlockReason", &MatchSystem::_matchBlockReason)
        .Field("_multiplierChipTag", &MatchSystem::_multiplierChipTag)
        .Field("_bombChipTag", &MatchSystem::_bombChipTag)
        .Field("_plusChipTag", &MatchSystem::_plusChipTag)
        .Field("_matchingProcess", &MatchSystem::_matchingProcess)
        .Field("_commonMatchHapticType", &MatchSystem::_commonMatchHapticType)
        .Field("_specialMatchHapticType", &MatchSystem::_specialMatchHapticType);
}

void MatchSystem::InjectDependencies(DependencyContainer& container) {
    _grid = container.Resolve<GridSystem>();
    _impactSystem = container.Resolve<ImpactSystem>();
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
    _colorChipTags = container.Resolve<std::vector<ChipTagPtr>>("ColorChipTags");
    _instantiator = container.Resolve<Instantiator>();
    _chainDragSystem = container.Resolve<ChainDragSystem>();
    _levelSelection = container.Resolve<ILevelSelection>();
}

void MatchSystem::Awake() {
    // Inactive objects are searched too, so the generation system is found even if it is not yet
    // switched on.
    _generationSystem = SceneManager::FindFirst<GenerationSystem>(Inactive::Include);
}

void MatchSystem::Init() {
    // FindMatchAt and FindMatches use this instance, while the minimum chain length is read from
    // the rules asset itself.
    _rulesInstance = Required(_rules).CreateInstance(*_instantiator);
    _fieldStabilizationSystem->AddDestabilizer(this);
    _chainDragSystem->RegisterHandler(this);
}

void MatchSystem::Dispose() {
    // Taken out of the member first, so that a second Dispose does not dispose the rules again.
    if (const auto rulesInstance = std::exchange(_rulesInstance, nullptr)) {
        rulesInstance->Dispose();
    }
    if (_fieldStabilizationSystem) {
        _fieldStabilizationSystem->RemoveDestabilizer(this);
    }
    Stabilized.Clear();
    Destabilized.Clear();
    MatchPerformed.Clear();
    MatchStartConsume.Clear();
    MatchEndConsume.Clear();
    _isSystemStable = false;
}

// The flag is set before the event is raised, so Stabilized is raised once and not again until
// something clears the flag.
void MatchSystem::LateUpdate() {
    if (!_isSystemStable) {
        _isSystemStable = true;
        Stabilized.Raise();
    }
}

// The minimum itself is enough: if it is 3, a chain of two cells fails and one of three succeeds.
bool MatchSystem::IsChainDragSuccess(const CellChain& chain) {
    return std::ssize(chain) >= Required(_rules).MinChainLength();
}

void MatchSystem::HandleChainDrag(const CellChain& chain) {
    if (chain.empty()) {
        return;
    }
    // Nothing falls, refills or comes to rest until the last hit has had its pause.
    for (const Ref<CellComponent>& cell : _grid->Cells()) {
        cell->Lock(_matchingProcess);
    }
    if (const Ref<ChipComponent> bonusTemplate = ChooseBonusChip(static_cast<int>(chain.size()))) {
        // Must come before the routine starts, or the hit on the last cell could pass before the
        // bonus listens for it.
        LeaveBonusChip(bonusTemplate, chain.back());
    }
    const Ref<CellComponent> first = chain.front();
    // The first cell's chip sets the impact type for the whole list, including cells reached only
    // through a bomb or plus chip. The list and the type are both worked out here, while the chips
    // are still in place.
    StartRoutine(ImpactCells(ListHits(chain), GetImpactType(first ? first->Chip() : nullptr)));
}

// The template depends on the level index and the chain length. At index 0 or below there is no
// bonus. At index 1, seven or more cells give the bomb chip, even if there are nine. From index 2
// on, seven or eight give the bomb chip and nine or more the plus chip.
Ref<ChipComponent> MatchSystem::ChooseBonusChip(int chainLength) const {
    const int levelIndex = _levelSelection->SelectedLevelIndex();
    if (levelIndex < 1) {
        return nullptr;
    }
    if (levelIndex >= 2 && chainLength >= 9) {
        return _plusChip;
    }
    return chainLength >= 7 ? _bombChip : nullptr;
}

// Creates the bonus at the cell's position right away, but puts it in the cell at once only if no
// chip is there. Otherwise a PendingBonusChip waits for the outcome of the hit.
void MatchSystem::LeaveBonusChip(Ref<ChipComponent> bonusTemplate, Ref<CellComponent> cell) {
    const Ref<ChipComponent> bonusChip =
        _generationSystem->InstantiateChip(bonusTemplate, cell->GetTransform()->Position());
    if (const Ref<ChipComponent> replacedChip = cell->Chip()) {
        PendingBonusChip::Subscribe(std::make_shared<PendingBonusChip>(bonusChip, cell, replacedChip));
    } else {
        cell->SetChip(bonusChip);
    }
}

// Lists each cell once, with its pause and the kind of event to raise. The first entry for a cell
// stands: a chain cell already listed in the area of an earlier bomb keeps its zero delay and
// raises no event of its own. If it holds a bomb or plus chip, its area is still added.
MatchSystem::HitList MatchSystem::ListHits(const CellChain& chain) const {
    HitList hits;
    // Area cells are hit without a pause. Their own chips are not examined, so a bomb that is
    // merely caught in an area does not spread further from here.
    const auto listArea = [&hits](const std::vector<Ref<CellComponent>>& area) {
        for (const Ref<CellComponent>& cell : area) {
            hits.TryAdd(cell, {.delay = 0, .cellChipType = CellChipType::None});
        }
    };
    for (const Ref<CellComponent>& cell : chain) {
        if (!cell) {
            continue;
        }
        const Ref<ChipComponent> chip = cell->Chip();
        if (HasTag(chip, _bombChipTag)) {
            // The chip's own cell goes in before its area, so that it keeps the bomb entry and its
            // delay even if the area contains it.
            hits.TryAdd(cell, {.delay = _chipImpactDelay, .cellChipType = CellChipType::Bomb});
            listArea(cell->GetAllCellsAround());
        }
        if (HasTag(chip, _plusChipTag)) {
            hits.TryAdd(cell, {.delay = _chipImpactDelay, .cellChipType = CellChipType::Plus});
            listArea(cell->GetAllVerticalAndHorizontalCells());
        }
        // Has no effect on a cell that was listed above as a bomb or plus chip.
        hits.TryAdd(cell, {.delay = _chipImpactDelay, .cellChipType = CellChipType::Simple});
    }
    return hits;
}

// Takes both arguments by value, because the coroutine outlives the call that started it and
// references could dangle after the first wait.
Routine MatchSystem::ImpactCells(HitList hits, std::shared_ptr<ImpactType> type) {
    Ref<CellComponent> lastCell;
    for (const auto& [cell, parameters] : hits) {
        lastCell = cell;
        if (cell) {
            _impactSystem->ScheduleImpact(cell, type)->Perform();
        }
        switch (parameters.cellChipType) {
            case CellChipType::Simple: OnSimpleChipImpact.Raise(); break;
            case CellChipType::Bomb: OnBombImpact.Raise(); break;
            case CellChipType::Plus: OnPlusImpact.Raise(); break;
            case CellChipType::None: break;
        }
        // The pause follows each hit, the last one included, so three simple chips take three
        // times _chipImpactDelay before the star check.
        co_await WaitForSeconds(parameters.delay);
    }
    // Counts all the cells listed, areas included, so a short chain with a bomb can reach the
    // threshold. The stars start from the cell that was hit last.
    if (hits.Count() >= _cellsImpactCountForStarReward && lastCell) {
        OnChainStarsHandled.Raise(lastCell->GetTransform()->Position());
    }
    co_await WaitForSeconds(_backToGenerationDelay);
    // Ends the process under which HandleChainDrag locked the cells. It walks a copy, so a change
    // to the grid's own list during EndProcess cannot upset the loop.
    for (const Ref<CellComponent>& cell : std::vector(_grid->Cells())) {
        if (cell) {
            cell->EndProcess(_matchingProcess);
        }
    }
}

// A chip with the multiplier, bomb or plus tag matches any other chip, whichever of the two
// carries it. Otherwise the second chip must have the colour found on the first, and a first chip
// without a colour matches nothing.
bool MatchSystem::IsMatchable(Ref<ChipComponent> chip1, Ref<ChipComponent> chip2) const {
    if (!chip1 || !chip2) {
        return false;
    }
    for (const ChipTagPtr& special : {_multiplierChipTag, _bombChipTag, _plusChipTag}) {
        if (HasTag(chip1, special) || HasTag(chip2, special)) {
            return true;
        }
    }
    const ChipTagPtr color = FindColorChipTag(chip1, true);
    return color && chip2->Tags()->Has(color, true, true);
}

// If a chip carries several colours, the one that comes first in _colorChipTags is returned,
// whatever their order on the chip.
ChipTagPtr MatchSystem::FindColorChipTag(Ref<ChipComponent> chip, bool checkVisibleChildren) const {
    if (!chip) {
        return nullptr;
    }
    const Ref<ChipTagsComponent> tags = chip->Tags();
    for (const ChipTagPtr& color : _colorChipTags) {
        if (color && tags->Find(color, checkVisibleChildren)) {
            return color;
        }
    }
    return nullptr;
}

// A chip with both tags counts as a bomb, since that tag is tested first.
MatchSystem::CellChipType MatchSystem::GetCellChipType(Ref<CellComponent> cell) const {
    const Ref<ChipComponent> chip = cell ? cell->Chip() : nullptr;
    if (!chip) {
        return CellChipType::None;
    }
    if (HasTag(chip, _bombChipTag)) {
        return CellChipType::Bomb;
    }
    return HasTag(chip, _plusChipTag) ? CellChipType::Plus : CellChipType::Simple;
}

// The first entry whose tag the chip has decides. A missing chip, or one with none of the tags,
// gets the default type.
std::shared_ptr<ImpactType> MatchSystem::GetImpactType(Ref<ChipComponent> chip) const {
    if (!chip) {
        return _defaultImpactType;
    }
    for (const auto& [tag, type] : _specialImpactTypes) {
        if (tag && chip->Tags()->Has(tag, false)) {
            return type;
        }
    }
    return _defaultImpactType;
}

bool MatchSystem::IsValidChipForSwap(Ref<ChipComponent> chip) {
    return chip && chip->Cell() && !chip->IsConsumed() && !chip->StatusController()->IsBlocked();
}

namespace {

bool IsValidChipForMatch(const Ref<ChipComponent>& chip) {
    // Adds to the swap rule that the cell must be at rest. Cell() can be followed here because the
    // swap rule has already refused a chip without one.
    return MatchSystem::IsValidChipForSwap(chip) && chip->Cell()->IsStable();
}

}

MatchPtr MatchSystem::FindMatch(Vector2Int position, bool isInCurrentZone) const {
    // An empty validator is passed, so any match found from this cell will do.
    return FindMatchAt(_grid->GetCell(position), {}, isInCurrentZone);
}

// Returns the first match in the order of the zone's cells, not the best one: priorities are not
// compared here.
MatchPtr MatchSystem::FindMatch(const MatchValidator& matchValidator, bool isInCurrentZone) const {
    for (const Ref<CellComponent>& cell : _grid->CellsInCurrentZone()) {
        if (MatchPtr match = FindMatchAt(cell, matchValidator, isInCurrentZone)) {
            return match;
        }
    }
    return nullptr;
}

// The common entry of both FindMatch overloads. Null means either that the cell cannot start a
// match or that the rules found none.
MatchPtr MatchSystem::FindMatchAt(Ref<CellComponent> cell, const MatchValidator& matchValidator,
                                  bool isInCurrentZone) const {
    if (!cell || cell->IsEmpty() || !IsValidChipForMatch(cell->Chip())) {
        return nullptr;
    }
    return Required(_rulesInstance).FindMatch(cell->Chip(), matchValidator, isInCurrentZone, false);
}

// The result is stored under this system alone and not by count, so for as long as the cache holds
// it, later calls get the same list whatever count they pass.
std::shared_ptr<std::vector<MatchPtr>> MatchSystem::FindMatches(DataCache& dataCache, int count) {
    if (auto cached = dataCache.GetData<std::vector<MatchPtr>>(this)) {
        return cached;
    }
    auto matches = std::make_shared<std::vector<MatchPtr>>(Required(_rulesInstance).FindMatches(true, count));
    dataCache.SetData(this, matches);
    return matches;
}

// Only schedules: the impacts are returned without being performed, unlike in ImpactCells. Each
// cell's own chip picks its type here, and a position without a cell is skipped, so the result can
// be shorter than the match.
std::vector<std::shared_ptr<Impact>> MatchSystem::ScheduleMatchImpact(const Match& match) const {
    std::vector<std::shared_ptr<Impact>> impacts;
    for (const Vector2Int& position : match.Positions()) {
        if (const Ref<CellComponent> cell = _grid->GetCell(position)) {
            impacts.push_back(_impactSystem->ScheduleImpact(cell, GetImpactType(cell->Chip())));
        }
    }
    return impacts;
}

}

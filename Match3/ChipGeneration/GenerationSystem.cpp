/*
 * Fills the field with chips and makes further ones in play, by two ordered lists of rules that
 * come with the level layout. Sync reads the rules and has their chips preloaded; OnEnable then
 * fills the cells, announces the chips on the field and raises FieldGenerated. Later,
 * TryGenerateChip makes chips by rule and InstantiateChip from a given template. Rule-made chips
 * come from GenerateChipSilently, which announces nothing, so they are announced once they are in
 * a cell. The rules must be read before enabling: without them a cell that wants a chip uses up
 * its tries and throws.
 */
#include "Match3/ChipGeneration/GenerationSystem.h"

#include "Core/Debug/CheatPanel.h"
#include "Core/Extensions/IListExtensions.h"
#include "Core/General/ICustomRandom.h"
#include "Core/Synchronization/State.h"
#include "Core/Utils/GUILayoutUtils.h"
#include "Engine/DebugGui/Gui.h"
#include "Engine/DebugGui/GuiSkin.h"
#include "Match3/BoardInput/ChipSelectionInput.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipContainerComponent.h"
#include "Match3/ChipGeneration/GenerationRuleChipsPreloader.h"
#include "Match3/ChipGeneration/GeneratorComponent.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Matching/MatchSystem.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

namespace {

using RuleFactory = ISynchronizationFactory<ChipGenerationRuleBase>;

/// Makes rules from their templates. A template that the factory does not know stops the reading, while a rule that
/// the layout leaves out (a null) only leaves its element without a rule.
class KnownRuleFactory final : public RuleFactory {
public:
    explicit KnownRuleFactory(RuleFactory& origins) : _origins(origins) {}

    NodePtr Serialize(const std::shared_ptr<ChipGenerationRuleBase>& rule) override { return _origins.Serialize(rule); }

    std::shared_ptr<ChipGenerationRuleBase> Deserialize(const NodePtr& factoryNode) override {
        auto rule = _origins.Deserialize(factoryNode);
        // A null rule alone does not tell the two cases apart, so the node does: a null node
        // passes, while another node that gave no rule throws.
        if (!rule && !dynamic_cast<const NullNode*>(factoryNode.get())) {
            throw ContentError("A generation rule has a template of unknown origin");
        }
        return rule;
    }

private:
    RuleFactory& _origins;
};

/// One element of a rule list as the layout holds it.
class RuleRecord final : public ISynchronizable {
public:
    RuleRecord(RuleFactory& rules, int stages, std::shared_ptr<ChipGenerationRuleBase> rule)
        : stages(stages), rule(std::move(rule)), _rules(rules) {}

    void Sync(State& state) override {
        state.SyncInt("Stage", stages, 0);
        // Must come before the name, which is stored on the rule's own object and can be applied
        // only once the rule exists.
        state.SyncObject("ChipRule", rule, _rules);
        if (rule) {
            std::string name = rule->Name();
            state.SyncString("Name", name);
            rule->GetGameObject()->SetName(name);
        }
    }

    int stages = 0;
    std::shared_ptr<ChipGenerationRuleBase> rule;

private:
    // Held by reference, so the factory must outlive the record.
    RuleFactory& _rules;
};

/// The records themselves carry nothing to tell them apart: their factory member is an empty object.
class RuleRecordFactory final : public ISynchronizationFactory<RuleRecord> {
public:
    explicit RuleRecordFactory(RuleFactory& rules) : _rules(rules) {}

    NodePtr Serialize(const std::shared_ptr<RuleRecord>& /*record*/) override {
        return std::make_shared<DictionaryNode>();
    }

    std::shared_ptr<RuleRecord> Deserialize(const NodePtr& /*factoryNode*/) override {
        // Starts blank; the stages and the rule are filled in by the record's own Sync.
        return std::make_shared<RuleRecord>(_rules, 0, nullptr);
    }

private:
    RuleFactory& _rules;
};

}

// Gives the system's settings a layout object of their own. It works directly on the system's
// fields, so whatever the state reads takes effect there at once.
class GenerationSystem::LayoutNode final : public ISynchronizable {
public:
    explicit LayoutNode(GenerationSystem& system) : _system(system) {}

    void Sync(State& state) override {
        state.SyncInt("iterationsCount", _system._generationIterationsCount, GenerationIterationsCountDefault);
        state.SyncInt("triesCount", _system._chipGenerationTriesNumber, ChipGenerationTriesNumberDefault);
        _system.SyncRules(state, "rules", _system._generationRules);
        _system.SyncRules(state, "specialRules", _system._specialGenerationRules);
    }

private:
    GenerationSystem& _system;
};

void GenerationSystem::FieldGeneratedEvent::operator+=(const Action<>& handler) {
    // A handler that comes too late is called on the spot and not stored; one that comes in time
    // waits for GenerateOnStart. Either way a subscriber need not know whether the field is ready.
    if (_isFieldGenerated) {
        handler();
    } else {
        _handlers += handler;
    }
}

KESTRANE_TYPE(GenerationSystem);

void GenerationSystem::Describe(Type<GenerationSystem>& type) {
    type.Is<BaseBehaviour, ILevelBuildStage, IInitable, IInjectable, IDisposable>()
        .Field("_generationIterationsCount", &GenerationSystem::_generationIterationsCount)
        .Field("_chipGenerationTriesNumber", &GenerationSystem::_chipGenerationTriesNumber)
        .Field("_rulesHandler", &GenerationSystem::_rulesHandler)
        .Field("_category", &GenerationSystem::_category);
}

void GenerationSystem::InjectDependencies(DependencyContainer& container) {
    _grid = container.Resolve<GridSystem>();
    _instantiator = container.Resolve<Instantiator>();
    _matchSystem = container.Resolve<MatchSystem>();
    _levelBuilder = container.Resolve<LevelBuilder>();
    // Shuffles the order in which cells are filled; the rules draw from the cell's own generator
    // instead.
    _random = container.Resolve<ICustomRandom>("Random");
    _originsFactory = container.ResolveOptional<LevelBuilderOriginsFactory>();
    // Only the debug drawer needs these.
    _tapInput = container.ResolveOptional<ChipSelectionInput>();
    _cheatPanel = container.ResolveOptional<CheatPanel>();
    _impactType = container.ResolveOptional<ImpactType>("ChipReplace");
}

void GenerationSystem::Init() {
    _levelBuilder->RegisterBuildStage(this);
    // Enabling leads to OnEnable and so to the filling of the field, which is why the injected
    // services must be in place by now.
    SetEnabled(true);
}

void GenerationSystem::Dispose() {
    if (_levelBuilder) {
        _levelBuilder->UnregisterBuildStage(this);
    }
    _generationRules.clear();
    _specialGenerationRules.clear();
    _otherSourcesGeneratedChips.Clear();
    // Handlers added after this wait for the next field instead of being called at once.
    FieldGenerated._isFieldGenerated = false;
}

void GenerationSystem::OnEnable() {
    if (_cheatPanel) {
        _cheatPanel->AddDrawer(_category, {this, &GenerationSystem::DrawCheats});
    }
    // Belongs to each enabling, not just the first: a second one fills the cells that can take a
    // chip and announces the field's chips again.
    GenerateOnStart();
}

void GenerationSystem::OnDisable() {
    if (_cheatPanel) {
        _cheatPanel->RemoveDrawer(_category, {this, &GenerationSystem::DrawCheats});
    }
}

void GenerationSystem::Sync(Level& level, State& state) {
    // Saving only passes the fields through the state, so the same code serves for reading.
    OnLevelSaving(level, state);
    // Every chip that the rules just read can give must be loaded before play.
    if (_rulesHandler) {
        _rulesHandler->OnSync();
    }
}

void GenerationSystem::OnLevelSaving(Level& /*level*/, State& state) {
    LayoutNode node(*this);
    state.SyncObject("GenerationSystem", node);
}

// Copies the rules into records, lets the state write or replace these, and builds the list anew
// from the result. One path thus serves both directions.
void GenerationSystem::SyncRules(State& state, const std::string& id, std::vector<GenerationRule>& rules) const {
    const auto origins = LevelBuilderOriginsFactory::InstanceBase::ForStage(
        _instantiator, std::make_shared<LevelBuilderOriginsFactory::Instance<ChipGenerationRuleBase>>(GetGameObject()));
    // Declared before the records, which keep a reference to it, so it is destroyed after them.
    KnownRuleFactory ruleFactory(*origins);
    std::vector<std::shared_ptr<RuleRecord>> records;
    records.reserve(rules.size());
    for (const GenerationRule& rule : rules) {
        records.push_back(std::make_shared<RuleRecord>(ruleFactory, rule.stages, rule.chipRule.Lock()));
    }
    RuleRecordFactory recordFactory(ruleFactory);
    state.SyncObjectList(id, records, static_cast<ISynchronizationFactory<RuleRecord>&>(recordFactory));
    // Cleared only after the synchronization, so a ContentError thrown during it leaves the old
    // rules in place.
    rules.clear();
    for (const auto& record : records) {
        // A record without a rule keeps its place, so the element numbers still match the
        // layout's.
        rules.push_back({record->stages, record->rule});
    }
}

// Reports problems in the default rules but stops nothing: an element without a rule is passed
// over when chips are made. Elements are numbered from 0.
void GenerationSystem::OnLevelBuilt() {
    if (_generationRules.empty()) {
        Log::Warning("Generation system has no generation rules!", this);
    }
    for (std::size_t index = 0; index < _generationRules.size(); ++index) {
        if (!_generationRules[index].chipRule) {
            Log::Error(fmt::format("Missing assigned generation rule in Element {}", index), this);
        }
    }
}

// Makes a chip, puts it in the cell and then announces it. The result is null when the system is
// disabled, no rule gives a chip or the cell refuses it.
Ref<ChipComponent> GenerationSystem::TryGenerateChip(Ref<CellComponent> cell, GenerationStage stage,
                                                     const ChipGenerationRuleList& specialRules,
                                                     const BannedChipTags& bannedTags) {
    if (!IsEnabled()) {
        return nullptr;
    }
    const Ref<ChipComponent> chip = GenerateChipSilently(cell, stage, specialRules, bannedTags, false);
    if (!chip || !InsertOrDestroy(cell, chip, GenerationSource::Generators)) {
        return nullptr;
    }
    // The announced source follows the stage, while the insertion above passes Generators at any
    // stage.
    const GenerationSource source = stage == GenerationStage::FieldInitialization
                                        ? GenerationSource::FieldInitialization
                                        : GenerationSource::Generators;
    RaiseChipGenerated(chip, source);

    // A container gets its content here, in the same cell and after the container itself has been
    // inserted and announced.
    if (chip->GetComponent<ChipContainerComponent>()) {
        ChipGenerationRuleList contentRules;
        for (const GenerationRule& rule : _specialGenerationRules) {
            // The content is chosen from the system's special rules for this stage; the caller's
            // special rules play no part in it.
            if (rule.AppliesTo(GenerationStage::ContainerContent)) {
                contentRules.push_back(rule.chipRule);
            }
        }
        const Ref<ChipComponent> content =
            GenerateChipSilently(cell, GenerationStage::ContainerContent, contentRules, bannedTags, true);
        // Content that is missing or refused does not undo the container, which is returned in any
        // case.
        if (content && InsertOrDestroy(cell, content, GenerationSource::Generators)) {
            RaiseChipGenerated(content, source);
        }
    }
    return chip;
}

bool GenerationSystem::InsertOrDestroy(Ref<CellComponent> cell, Ref<ChipComponent> chip,
                                       GenerationSource source) const {
    if (cell->InsertChip(chip, source)) {
        return true;
    }
    // A refused chip belongs nowhere; left alive it would stand in the scene with no cell.
    chip->DestroyChip(true);
    return false;
}

// Asks the caller's special rules first, in the caller's order, then the default rules in list
// order. The first chip wins: with rules A and B, B is asked only if A gives nothing, so the order
// of a list sets priority.
Ref<ChipComponent> GenerationSystem::GenerateChipSilently(Ref<CellComponent> cell, GenerationStage stage,
                                                          const ChipGenerationRuleList& specialRules,
                                                          const BannedChipTags& bannedTags,
                                                          bool ignoreDefaultRules) const {
    for (const Ref<ChipGenerationRuleBase>& special : specialRules) {
        // The caller passes bare rules, but the stages stand in the system's record. A rule
        // without such a record is skipped.
        const auto record = std::ranges::find(_specialGenerationRules, special, &GenerationRule::chipRule);
        if (record == _specialGenerationRules.end()) {
            continue;
        }
        if (const Ref<ChipComponent> chip = GenerateChipSilentlyByRule(cell, stage, *record, bannedTags)) {
            return chip;
        }
    }
    if (ignoreDefaultRules) {
        return nullptr;
    }
    for (const GenerationRule& rule : _generationRules) {
        if (const Ref<ChipComponent> chip = GenerateChipSilentlyByRule(cell, stage, rule, bannedTags)) {
            return chip;
        }
    }
    return nullptr;
}

Ref<ChipComponent> GenerationSystem::GenerateChipSilentlyByRule(Ref<CellComponent> cell, GenerationStage stage,
                                                                const GenerationRule& rule,
                                                                const BannedChipTags& bannedTags) const {
    // Tested before the rule is applied, since applying it may draw random numbers and use up its
    // budget, even for a chip nobody wants.
    if (!rule.AppliesTo(stage) || !rule.chipRule) {
        return nullptr;
    }
    const Ref<ChipComponent> chipTemplate = rule.chipRule->ApplyRule(cell, bannedTags);
    if (!chipTemplate) {
        return nullptr;
    }
    // Stands at the cell's position but is not in the cell yet; the caller has to insert or
    // destroy it.
    return _instantiator->Instantiate(chipTemplate, cell->GetTransform()->Position());
}

// Puts the chip in no cell and announces it at once, so handlers see it before the caller can
// place it.
Ref<ChipComponent> GenerationSystem::InstantiateChip(Ref<ChipComponent> chipTemplate, Vector3 position) {
    const Ref<ChipComponent> chip = _instantiator->Instantiate(chipTemplate, position);
    RaiseChipGenerated(chip, GenerationSource::Instantiation);
    return chip;
}

void GenerationSystem::RaiseChipGenerated(Ref<ChipComponent> chip, GenerationSource source) {
    // The set silences a chip for FieldInitialization alone; other sources are announced even for
    // a chip in it.
    if (source == GenerationSource::FieldInitialization && _otherSourcesGeneratedChips.Contains(chip)) {
        return;
    }
    _chipGenerated.Invoke(chip, source);
}

void GenerationSystem::GenerateOnStart() {
    // Works as a switch: below 1 the filling is skipped, and at 1 or more there is a single pass.
    if (_generationIterationsCount >= 1) {
        // A copy, so the shuffle leaves the grid's own order alone.
        std::vector<Ref<CellComponent>> cells = _grid->Cells();
        // The order affects the result, because a new chip is tested for matches against those
        // that already stand.
        IListExtensions::RandomShuffle(cells, _random);
        for (const Ref<CellComponent>& cell : cells) {
            if (cell->IsChipGenerationEnabled() && cell->CanInsertChip()) {
                FillCell(cell);
            }
        }
    }
    // The layout's own chips are announced here too, once the whole field stands.
    for (const Ref<CellComponent>& cell : std::vector(_grid->Cells())) {
        if (const Ref<ChipComponent> chip = cell->Chip()) {
            // FillCell announces nothing, so its chips are announced here. The loop runs over a
            // copy of the cells, and a handler that changes the grid's list cannot upset it.
            RaiseChipGenerated(chip, GenerationSource::FieldInitialization);
        }
    }
    // Set before the handlers run, so that a handler subscribed by one of them is called at once
    // and not left waiting.
    FieldGenerated._isFieldGenerated = true;
    // Copied and cleared before the call, so a stored handler runs for one field and is not called
    // again for the next.
    const Event<> handlers = FieldGenerated._handlers;
    FieldGenerated._handlers.Clear();
    handlers.Raise();
}

// Tries chips until one fits without a match. Bans add up over the tries: if red matches first and
// blue next, the third try is made with both banned.
void GenerationSystem::FillCell(Ref<CellComponent> cell) const {
    BannedChipTags bannedTags;
    for (int tryNumber = 1;; ++tryNumber) {
        // With a limit of 10, tries 1 to 10 run and the eleventh pass throws, so a cell that
        // cannot be filled does not loop forever.
        if (tryNumber > _chipGenerationTriesNumber) {
            throw InvalidOperationError(fmt::format(
                "Couldn't generate chip for {} tries without providing a match. Check generation rules or smth.",
                _chipGenerationTriesNumber));
        }
        const Ref<ChipComponent> chip =
            GenerateChipSilently(cell, GenerationStage::FieldInitialization, {}, bannedTags, false);
        // Getting no chip costs a try and adds no ban; a rule that works by chance may still give
        // one next time.
        if (!chip) {
            continue;
        }
        // The refused chip is already destroyed. The cell stays empty, and no other chip is tried.
        if (!InsertOrDestroy(cell, chip, GenerationSource::FieldInitialization)) {
            return;
        }
        // The test goes by position, so the chip has to be in its cell beforehand.
        if (!_matchSystem->HasMatch(cell->GridPosition(), false)) {
            return;
        }
        // What makes the chip match is its own kind, such as its colour, not what its settings share with others.
        const ChipTagSet& sharedTags = chip->ChipTagSetFromSettings();
        for (const ChipTagPtr& tag : chip->GetChipTagSet()) {
            // For a chip tagged red and movable, with movable from its settings, only red is
            // banned; banning movable as well would rule out other colours that share it.
            if (std::ranges::find(sharedTags, tag) == sharedTags.end()) {
                bannedTags.Add(tag);
            }
        }
        // Comes last, because the tags above are read from this chip.
        chip->DestroyChip(true);
    }
}

// A null set gives "null" and an empty one "{}". A separator follows each name, the last included:
// "{red, blue, }".
std::string GenerationSystem::ToString(const BannedChipTags* tags) {
    if (!tags) {
        return "null";
    }
    std::string text = "{";
    for (const ChipTagPtr& tag : *tags) {
        text += (tag ? tag->Name() : "null") + ", ";
    }
    return text + "}";
}

// Offers a button for each chip template, which puts a new chip of that kind in the selected cell.
// Without a selection it shows a hint instead.
void GenerationSystem::DrawCheats(const Rect& /*area*/, const GuiSkin& skin) {
    const Ref<CellComponent> cell = _tapInput ? _tapInput->SelectedCell() : nullptr;
    if (!cell) {
        GUILayoutUtils::RichTextLabel("Select a cell on the field", Color{1, 0, 0, 1}, skin.label.fontSize);
        return;
    }
    std::vector<Ref<ChipComponent>> chipTemplates;
    // Without the factory the list is empty and no buttons appear.
    for (const Ref<GameObject>& origin :
         _originsFactory ? _originsFactory->Objects() : std::vector<Ref<GameObject>>()) {
        if (const Ref<ChipComponent> chip = origin ? origin->GetComponent<ChipComponent>() : nullptr) {
            chipTemplates.push_back(chip);
        }
    }
    // Stable, so templates of the same name keep the factory's order and their buttons do not
    // change places.
    std::ranges::stable_sort(chipTemplates, {}, [](const Ref<ChipComponent>& chip) { return chip->Name(); });
    for (const Ref<ChipComponent>& chipTemplate : chipTemplates) {
        if (Gui::Button(chipTemplate->Name())) {
            const Ref<ChipComponent> chip = _instantiator->Instantiate(chipTemplate);
            // Replaces the cell's chip by force, unlike the normal path, where the cell may refuse
            // the new one.
            cell->ForceReplaceChip(chip, _impactType);
            RaiseChipGenerated(chip, GenerationSource::Instantiation);
            if (_cheatPanel) {
                _cheatPanel->Hide();
            }
            // One press is handled in a draw; the remaining buttons are left out of it.
            return;
        }
    }
}

}

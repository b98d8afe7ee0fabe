#pragma once

#include "Core/Core.h"
#include "Core/General/OrderedEvent.h"
#include "Engine/Collections/OrderedSet.h"
#include "Match3/ChipGeneration/ChipGenerationHandlerOrder.h"
#include "Match3/ChipGeneration/ChipGenerationRuleBase.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/Levels/ILevelBuildStage.h"

namespace Kestrane::Core::Runtime::inline Debug {
class CheatPanel;
class CheatPanelCategory;
}
namespace Kestrane::Core::Runtime::inline General {
class ICustomRandom;
}
namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Engine {
class GuiSkin;
}
namespace Kestrane::Match3::Runtime::inline BoardInput {
class ChipSelectionInput;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipGeneration {
class BonusGeneratorComponent;
class GenerationRuleChipsPreloader;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class Level;
class LevelBuilder;
class LevelBuilderOriginsFactory;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// When a rule applies. The values are bit flags.
enum class GenerationStage { FieldInitialization = 1, Generators = 2, ContainerContent = 4 };

/// Makes every chip that the board gets after its layout, and announces them all through one event. It fills the field
/// when it is enabled, so it must come after the level builder in the scene.
class GenerationSystem final : public BaseBehaviour,
                               public virtual ILevelBuildStage,
                               public virtual IInitable,
                               public virtual IInjectable,
                               public virtual IDisposable {
public:
    struct GenerationRule {
        bool AppliesTo(GenerationStage stage) const { return (stages & static_cast<int>(stage)) != 0; }

        /// `GenerationStage` flags.
        int stages = 0;
        Ref<ChipGenerationRuleBase> chipRule;
    };

    /// Happens once. A handler that is added afterwards runs at once.
    class FieldGeneratedEvent {
    public:
        void operator+=(const Action<>& handler);
        void operator-=(const Action<>& handler) { _handlers -= handler; }

    private:
        friend GenerationSystem;

        Event<> _handlers;
        bool _isFieldGenerated = false;
    };

    using ChipGeneratedHandler = Action<Ref<ChipComponent>, GenerationSource>;

    static void Describe(Type<GenerationSystem>& type);

    FieldGeneratedEvent FieldGenerated;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    LevelBuilderStageOrder StageOrder() const override { return LevelBuilderStageOrder::GenerationSystem; }
    void Sync(Level& level, State& state) override;
    void OnBuildingLevelSynchronized(Level& /*level*/) override {}
    void OnLevelBuilt() override;
    /// Like `Sync`, but registers nothing for preloading.
    void OnLevelSaving(Level& level, State& state) override;

    /// Puts a new chip into the cell and announces it, and likewise its content if it is a holder. Empty if no rule
    /// gives one or the cell refuses it.
    Ref<ChipComponent> TryGenerateChip(Ref<CellComponent> cell, GenerationStage stage,
                                       const ChipGenerationRuleList& specialRules, const BannedChipTags& bannedTags);
    /// From the first rule that gives one, special rules first. It is neither inserted nor announced.
    Ref<ChipComponent> GenerateChipSilently(Ref<CellComponent> cell, GenerationStage stage,
                                            const ChipGenerationRuleList& specialRules,
                                            const BannedChipTags& bannedTags, bool ignoreDefaultRules) const;
    /// Announced, but in no cell.
    Ref<ChipComponent> InstantiateChip(Ref<ChipComponent> chipTemplate, Vector3 position);
    /// Keeps the end of the first fill from announcing the chip a second time.
    void RecordOtherSourceGeneratedChip(Ref<ChipComponent> chip) { _otherSourcesGeneratedChips.Add(chip); }

    void AddChipGeneratedEventHandler(const ChipGeneratedHandler& handler,
                                      const std::shared_ptr<ChipGenerationHandlerOrder>& order) {
        _chipGenerated.Add(handler, Required(order).Order());
    }
    void RemoveChipGeneratedEventHandler(const ChipGeneratedHandler& handler) { _chipGenerated.Remove(handler); }

    void RegisterBonusGenerator(Ref<BonusGeneratorComponent> generator) { _bonusGenerators.push_back(generator); }
    void UnregisterBonusGenerator(Ref<BonusGeneratorComponent> generator) { std::erase(_bonusGenerators, generator); }
    const std::vector<Ref<BonusGeneratorComponent>>& BonusGenerators() const { return _bonusGenerators; }

    const std::vector<GenerationRule>& BaseRules() const { return _generationRules; }
    const std::vector<GenerationRule>& SpecialGenerationRules() const { return _specialGenerationRules; }

    using BaseBehaviour::ToString;
    static std::string ToString(const BannedChipTags* tags);

    void DrawCheats(const Rect& area, const GuiSkin& skin);

private:
    static constexpr int GenerationIterationsCountDefault = 10;
    static constexpr int ChipGenerationTriesNumberDefault = 10;

    class LayoutNode;

    void OnEnable() override;
    void OnDisable() override;

    void SyncRules(State& state, const std::string& id, std::vector<GenerationRule>& rules) const;
    void GenerateOnStart();
    void FillCell(Ref<CellComponent> cell) const;
    Ref<ChipComponent> GenerateChipSilentlyByRule(Ref<CellComponent> cell, GenerationStage stage,
                                                  const GenerationRule& rule, const BannedChipTags& bannedTags) const;
    bool InsertOrDestroy(Ref<CellComponent> cell, Ref<ChipComponent> chip, GenerationSource source) const;
    void RaiseChipGenerated(Ref<ChipComponent> chip, GenerationSource source);

    /// Below 1, the field is not filled.
    int _generationIterationsCount = GenerationIterationsCountDefault;
    int _chipGenerationTriesNumber = ChipGenerationTriesNumberDefault;
    Ref<GenerationRuleChipsPreloader> _rulesHandler;
    std::shared_ptr<CheatPanelCategory> _category;

    Ref<GridSystem> _grid;
    Ref<MatchSystem> _matchSystem;
    Ref<LevelBuilder> _levelBuilder;
    Ref<ICustomRandom> _random;
    Ref<ChipSelectionInput> _tapInput;
    Ref<CheatPanel> _cheatPanel;
    std::shared_ptr<Instantiator> _instantiator;
    std::shared_ptr<LevelBuilderOriginsFactory> _originsFactory;
    std::shared_ptr<ImpactType> _impactType;

    std::vector<GenerationRule> _generationRules;
    std::vector<GenerationRule> _specialGenerationRules;
    OrderedSet<Ref<ChipComponent>> _otherSourcesGeneratedChips;
    std::vector<Ref<BonusGeneratorComponent>> _bonusGenerators;
    OrderedEvent<Ref<ChipComponent>, GenerationSource> _chipGenerated;
};

}

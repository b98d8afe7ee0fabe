#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Utils/HubUtils.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/ChipGenerationRuleBase.h"
#include "Match3/Grid/GridZoneComponent.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelPack.h"
#include "Match3/Levels/SynchronizableRoot.h"
#include "Tests/Support/EngineTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

/// The game's levels, as the content build makes them from their sources.
class LevelContentTest : public EngineTest {
protected:
    static std::vector<std::shared_ptr<Level>> GameLevels() {
        std::vector<std::shared_ptr<Level>> levels;
        for (const std::string& path : Assets::AllPaths()) {
            if (path.starts_with("Levels/")) {
                if (const auto level = Shared(Cast<Level>(&Assets::Load(path, TypeOf<Object>())))) {
                    levels.push_back(level);
                }
            }
        }
        return levels;
    }

    /// The template of an origin id, which must carry a `T`.
    template <class T>
    Ref<T> Origin(const NodePtr& id, const std::string& where) const {
        const Ref<GameObject> origin = _origins->TryGetOrigin(LevelBuilderOriginsFactory::ReadOriginId(id));
        const Ref<T> component = origin ? origin->GetComponent<T>() : nullptr;
        EXPECT_TRUE(component) << where << ": origin " << LevelBuilderOriginsFactory::ReadOriginId(id) << " is no "
                               << ShortTypeName(typeid(T));
        return component;
    }

    /// The members that the root of that template reads under "children".
    static std::set<std::string> ChildKeys(const Ref<SynchronizableRoot>& root) {
        std::vector<Ref<ILevelComponentSynchronizable>> components;
        HubUtils<ILevelComponentSynchronizable, SynchronizableRoot>::FindComponents(components, root->GetGameObject());
        std::erase_if(components, [&](const auto& component) { return component == root; });
        std::ranges::stable_sort(components, {}, [](const auto& component) { return component->Order(); });
        std::set<std::string> keys;
        for (std::size_t index = 0; index < components.size(); ++index) {
            keys.insert(fmt::format("{}_{}", components[index]->UniqueName(), index));
        }
        return keys;
    }

    void CheckChipWeights(const std::shared_ptr<DictionaryNode>& weights, const std::string& where) const {
        for (const NodePtr& item : *weights->GetList("Items")) {
            Origin<ChipComponent>(NodeAs<DictionaryNode>(item).GetNode("OriginId"), where);
        }
    }

    std::shared_ptr<LevelBuilderOriginsFactory> _origins;
};

TEST_F(LevelContentTest, EveryLevelLoadsAndPlacesOnlyWhatItsTemplatesRead) {
    const auto levels = GameLevels();
    ASSERT_FALSE(levels.empty());
    const auto pack = Assets::Load<LevelPack>("Levels/Packs#Main");
    _origins = Assets::Load<LevelBuilderOriginsFactory>("Board/Origins");
    for (const auto& level : levels) {
        SCOPED_TRACE(level->Name());
        EXPECT_GE(pack->FindLevelIndex(LevelReference(level->Id())), 0) << "a level that is never played";
        EXPECT_FALSE(level->RandomSeeds().empty());
        EXPECT_FALSE(level->Goals().empty());
        const auto layout =
            std::dynamic_pointer_cast<DictionaryNode>(JsonNodeSerializer().Deserialize(level->LevelLayout()));
        ASSERT_TRUE(layout);

        const auto grid = layout->GetDictionary("GridSystem");
        EXPECT_GT(grid->GetInt("width") * grid->GetInt("height"), 0);
        for (const NodePtr& element : *grid->GetList("SynchronizableRoots")) {
            const auto& placed = NodeAs<DictionaryNode>(element);
            const Ref<SynchronizableRoot> root = Origin<SynchronizableRoot>(placed.GetNode("Factory"), "root");
            if (root) {
                const std::set<std::string> read = ChildKeys(root);
                for (const auto& [key, fields] : *placed.GetDictionary("Object")->GetDictionary("children")) {
                    EXPECT_TRUE(read.contains(key)) << key << " is not read by " << root->GetGameObject()->Name();
                }
            }
        }

        for (const NodePtr& zone : *layout->GetDictionary("GridZoneSystem")->GetList("Zones")) {
            Origin<GridZoneComponent>(NodeAs<DictionaryNode>(zone).GetNode("Factory"), "zone");
        }
        for (const NodePtr& element : *layout->GetDictionary("GenerationSystem")->GetList("rules")) {
            const auto rule = NodeAs<DictionaryNode>(element).GetDictionary("Object")->GetDictionary("ChipRule");
            Origin<ChipGenerationRuleBase>(rule->GetNode("Factory"), "rule");
            for (const auto& [key, fields] : *rule->GetDictionary("Object")) {
                if (key == "chipWeights" || key == "chipPrefabs") {
                    CheckChipWeights(std::dynamic_pointer_cast<DictionaryNode>(fields), key);
                }
            }
        }
        for (const NodePtr& variation :
             *layout->GetDictionary("PredefinedVariativeChipGenerationSystem")->GetList("ChipsVariationCollection")) {
            CheckChipWeights(NodeAs<DictionaryNode>(variation).GetDictionary("ChipWeights"), "variation");
        }
    }
}

}
}

#include "Match3/Levels/LevelLayoutReader.h"

#include "Core/Synchronization/AnimationCurveSynchronizer.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Synchronization/Synchronizers.h"
#include "Core/Utils/HubUtils.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/ChipGenerationRuleBase.h"
#include "Match3/ChipGeneration/PredefinedVariativeChipGenerationSystem.h"
#include "Match3/Directions/Direction.h"
#include "Match3/Grid/GridZoneComponent.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/SynchronizableRoot.h"

#include <fmt/format.h>

#include <set>

namespace Kestrane::Match3::Runtime::inline Levels {

namespace {

std::string_view KindOf(const Node& node) {
    if (dynamic_cast<const DictionaryNode*>(&node)) {
        return "an object";
    }
    if (dynamic_cast<const ListNode*>(&node)) {
        return "a list";
    }
    if (dynamic_cast<const NullNode*>(&node)) {
        return "null";
    }
    if (ValueNode<int>::Read(node) || ValueNode<std::int64_t>::Read(node)) {
        return "a whole number";
    }
    if (dynamic_cast<const ValueNode<float>*>(&node)) {
        return "a number with a fraction";
    }
    if (ValueNode<bool>::Read(node)) {
        return "true or false";
    }
    return "a text";
}

/// A value of the document and the way to it from the top, which every error names.
class Field {
public:
    Field(const Node& node, std::string path) : _node(node), _path(std::move(path)) {}
    Field(NodePtr node, std::string path) : _node(*node), _shared(std::move(node)), _path(std::move(path)) {}

    [[noreturn]] void Fail(std::string_view problem) const {
        throw FormatError(_path.empty() ? std::string(problem) : fmt::format("{}: {}", _path, problem));
    }

    const DictionaryNode& Object() const {
        const auto* object = dynamic_cast<const DictionaryNode*>(&_node);
        if (!object) {
            Fail(Wanted("an object"));
        }
        return *object;
    }

    const ListNode& List() const {
        const auto* list = dynamic_cast<const ListNode*>(&_node);
        if (!list) {
            Fail(Wanted("a list"));
        }
        return *list;
    }

    int Int() const {
        const std::optional<int> value = ValueNode<int>::Read(_node);
        if (!value) {
            Fail(Wanted("a whole number"));
        }
        return *value;
    }

    void Bool() const {
        if (!ValueNode<bool>::Read(_node)) {
            Fail(Wanted("true or false"));
        }
    }

    void Text() const {
        if (!ValueNode<std::string>::Read(_node)) {
            Fail(Wanted("a text"));
        }
    }

    /// Read as the stage reads it, by the synchronizer that it reads it with, so that what that refuses is refused
    /// here.
    template <class T>
    void Through(ISynchronizer<T>&& synchronizer) const {
        try {
            synchronizer.Deserialize(_shared);
        } catch (const Error& error) {
            Fail(error.what());
        }
    }

    /// An origin id, or null where nothing is placed.
    void OriginId() const {
        if (!dynamic_cast<const NullNode*>(&_node)) {
            Int();
        }
    }

    std::optional<Field> Member(const std::string& key) const {
        const DictionaryNode& object = Object();
        return object.Contains(key) ? std::optional(Field(object.GetNode(key), Join(key))) : std::nullopt;
    }

    Field Required(const std::string& key) const {
        std::optional<Field> member = Member(key);
        if (!member) {
            Fail(fmt::format("\"{}\" is missing", key));
        }
        return *member;
    }

    std::vector<Field> Elements() const {
        std::vector<Field> elements;
        int index = 0;
        for (const NodePtr& element : List()) {
            elements.emplace_back(element, fmt::format("{}[{}]", _path, index++));
        }
        return elements;
    }

    std::vector<std::pair<std::string, Field>> Members() const {
        std::vector<std::pair<std::string, Field>> members;
        for (const auto& [key, value] : Object()) {
            members.emplace_back(key, Field(value, Join(key)));
        }
        return members;
    }

    const std::string& Path() const { return _path; }

private:
    std::string Wanted(std::string_view kind) const { return fmt::format("must be {}, not {}", kind, KindOf(_node)); }

    std::string Join(const std::string& key) const { return _path.empty() ? key : fmt::format("{}.{}", _path, key); }

    const Node& _node;
    /// Null only at the top.
    NodePtr _shared;
    std::string _path;
};

void IfPresent(const Field& object, const std::string& key, void (*read)(const Field&)) {
    if (const std::optional<Field> member = object.Member(key)) {
        read(*member);
    }
}

void ReadInt(const Field& field) {
    field.Int();
}

void ReadBool(const Field& field) {
    field.Bool();
}

void ReadPosition(const Field& position) {
    for (const char* axis : {"x", "y"}) {
        position.Required(axis).Int();
    }
}

void ReadRect(const Field& rect) {
    for (const char* side : {"x", "y", "width", "height"}) {
        rect.Required(side).Int();
    }
}

void ReadTags(const Field& tags) {
    for (const Field& name : tags.Required("ChipTags").Elements()) {
        name.Text();
    }
}

void ReadIndices(const Field& indices) {
    for (const Field& index : indices.Elements()) {
        index.Int();
    }
}

/// What the level component that a member under "children" is keyed by reads of it.
void ReadComponent(const std::string& key, const Field& fields) {
    fields.Object();
    const std::string name = key.substr(0, key.rfind('_'));
    if (name == "CellComponent") {
        IfPresent(fields, "gridPosition", ReadPosition);
        IfPresent(fields, "gravityDir", [](const Field& gravity) { gravity.Through(EnumSynchronizer<Direction>()); });
        for (const char* flag : {"hasGenChip", "isMoveGenEnabled", "allowBoosterChipGen"}) {
            IfPresent(fields, flag, ReadBool);
        }
    } else if (name == "ChipComponent") {
        IfPresent(fields, "cellGridPosition", ReadPosition);
    } else if (name == "GeneratorComponent") {
        IfPresent(fields, "cellGridPosition", ReadPosition);
        IfPresent(fields, "excludedChipTagSet", ReadTags);
        IfPresent(fields, "specialRules", ReadIndices);
    } else if (name == "Teleport") {
        IfPresent(fields, "targetCellGridPos", ReadPosition);
        IfPresent(fields, "sourceCellGridPos", ReadPosition);
    } else if (name == "TeleportOut") {
        IfPresent(fields, "gridPosition", ReadPosition);
    } else if (name == "ChipWayout") {
        IfPresent(fields, "cellGridPosition", ReadPosition);
        IfPresent(fields, "acceptableChips", ReadTags);
    }
}

void ReadWeights(const Field& weights) {
    IfPresent(weights, "Items", [](const Field& items) {
        for (const Field& item : items.Elements()) {
            item.Required("OriginId").Int();
            item.Required("Value").Int();
        }
    });
}

/// A rule stands in a record, each in the form of an object that the layout places: a factory member beside the
/// object's own.
void ReadRules(const Field& rules) {
    for (const Field& record : rules.Elements()) {
        record.Required("Factory");
        IfPresent(record, "Object", [](const Field& object) {
            IfPresent(object, "Stage", ReadInt);
            IfPresent(object, "Name", [](const Field& name) { name.Text(); });
            IfPresent(object, "ChipRule", [](const Field& rule) {
                rule.Required("Factory").OriginId();
                IfPresent(rule, "Object", [](const Field& fields) {
                    IfPresent(fields, "chipWeights", ReadWeights);
                    IfPresent(fields, "chipPrefabs", ReadWeights);
                    IfPresent(fields, "maxChipsToGenerate", ReadInt);
                    for (const char* curve : {"baseProbabilityCurve", "distanceProbabilityCurve"}) {
                        IfPresent(fields, curve,
                                  [](const Field& keyframes) { keyframes.Through(AnimationCurveSynchronizer()); });
                    }
                    IfPresent(fields, "validationChipTag", [](const Field& tag) { tag.Text(); });
                });
            });
        });
    }
}

void ReadGeneration(const Field& generation) {
    IfPresent(generation, "iterationsCount", ReadInt);
    IfPresent(generation, "triesCount", ReadInt);
    IfPresent(generation, "rules", ReadRules);
    IfPresent(generation, "specialRules", ReadRules);
}

void ReadZones(const Field& system) {
    IfPresent(system, "Zones", [](const Field& zones) {
        for (const Field& zone : zones.Elements()) {
            zone.Required("Factory").OriginId();
            IfPresent(zone, "Object", [](const Field& fields) {
                IfPresent(fields, "Rect", ReadRect);
                IfPresent(fields, "ActiveRect", ReadRect);
                for (const char* border :
                     {"IsLeftBorderWide", "IsRightBorderWide", "IsTopBorderWide", "IsBottomBorderWide"}) {
                    IfPresent(fields, border, ReadBool);
                }
            });
        }
    });
}

void ReadGrid(const Field& grid) {
    IfPresent(grid, "width", ReadInt);
    IfPresent(grid, "height", ReadInt);
    IfPresent(grid, "SynchronizableRoots", [](const Field& roots) {
        for (const Field& root : roots.Elements()) {
            root.Required("Factory").OriginId();
            IfPresent(root, "Object", [](const Field& fields) {
                IfPresent(fields, "OrderId", ReadInt);
                IfPresent(fields, "children", [](const Field& children) {
                    for (const auto& [key, component] : children.Members()) {
                        ReadComponent(key, component);
                    }
                });
            });
        }
    });
}

void ReadVariations(const Field& system) {
    IfPresent(system, "ChipsVariationCollection", [](const Field& variations) {
        for (const Field& variation : variations.Elements()) {
            variation.Required(ChipsVariationSynchronizer::VariationId).Int();
            ReadWeights(variation.Required(ChipsVariationSynchronizer::ChipWeightsId));
        }
    });
}

/// The template of an origin id, which must carry a `T`.
template <class T>
Ref<T> RequireOrigin(const LevelBuilderOriginsFactory& origins, const Field& id, std::string_view what) {
    const int origin = id.Int();
    const Ref<GameObject> found = origins.TryGetOrigin(origin);
    const Ref<T> component = found ? found->GetComponent<T>() : nullptr;
    if (!component) {
        id.Fail(fmt::format("{} is of origin {}, which is no {}", what, origin, ShortTypeName(typeid(T))));
    }
    return component;
}

void RequireChipOrigins(const LevelBuilderOriginsFactory& origins, const Field& weights) {
    if (const std::optional<Field> items = weights.Member("Items")) {
        for (const Field& item : items->Elements()) {
            RequireOrigin<ChipComponent>(origins, item.Required("OriginId"), "a chip to generate");
        }
    }
}

/// The members that a root of that template reads under "children", as it keys its components.
std::set<std::string> ChildKeys(const Ref<SynchronizableRoot>& root) {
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

}

std::shared_ptr<DictionaryNode> LevelLayoutReader::Read(std::string_view layout) {
    if (layout.empty()) {
        return nullptr;
    }
    MemoryStream stream{std::string(layout)};
    const NodePtr root = JsonNodeSerializer().Deserialize(stream);
    if (!root) {
        throw FormatError("Root node is null.");
    }
    const Field top(*root, "");
    top.Object();
    IfPresent(top, "GenerationSystem", ReadGeneration);
    IfPresent(top, "DefaultZoneOffsetX", ReadInt);
    IfPresent(top, "DefaultZoneOffsetY", ReadInt);
    IfPresent(top, "GridZoneSystem", ReadZones);
    IfPresent(top, "GridSystem", ReadGrid);
    IfPresent(top, "PredefinedVariativeChipGenerationSystem", ReadVariations);
    return std::static_pointer_cast<DictionaryNode>(root);
}

void LevelLayoutReader::CheckPieces(const DictionaryNode& layout, const LevelBuilderOriginsFactory& origins) {
    const Field top(layout, "");
    const Field grid = top.Required("GridSystem");
    if (grid.Required("width").Int() <= 0 || grid.Required("height").Int() <= 0) {
        grid.Fail("the board has no cells");
    }
    for (const Field& placed : grid.Required("SynchronizableRoots").Elements()) {
        const Ref<SynchronizableRoot> root =
            RequireOrigin<SynchronizableRoot>(origins, placed.Required("Factory"), "a cell");
        const std::optional<Field> fields = placed.Member("Object");
        const std::optional<Field> children = fields ? fields->Member("children") : std::nullopt;
        if (!children) {
            continue;
        }
        const std::set<std::string> read = ChildKeys(root);
        for (const auto& [key, component] : children->Members()) {
            if (!read.contains(key)) {
                component.Fail(fmt::format("{} does not read it", root->GetGameObject()->Name()));
            }
        }
    }
    for (const Field& zone : top.Required("GridZoneSystem").Required("Zones").Elements()) {
        RequireOrigin<GridZoneComponent>(origins, zone.Required("Factory"), "a zone");
    }
    for (const Field& record : top.Required("GenerationSystem").Required("rules").Elements()) {
        const Field rule = record.Required("Object").Required("ChipRule");
        RequireOrigin<ChipGenerationRuleBase>(origins, rule.Required("Factory"), "a generation rule");
        if (const std::optional<Field> fields = rule.Member("Object")) {
            for (const char* weights : {"chipWeights", "chipPrefabs"}) {
                if (const std::optional<Field> member = fields->Member(weights)) {
                    RequireChipOrigins(origins, *member);
                }
            }
        }
    }
    for (const Field& variation :
         top.Required("PredefinedVariativeChipGenerationSystem").Required("ChipsVariationCollection").Elements()) {
        RequireChipOrigins(origins, variation.Required(ChipsVariationSynchronizer::ChipWeightsId));
    }
}

}

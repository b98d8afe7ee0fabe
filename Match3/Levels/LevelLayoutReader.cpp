/*
 * Parses a layout text into a dictionary node and checks it by running the build stages on
 * throwaway objects. Check publishes its origins, tags and generation system through one pointer
 * while the stages run, so that the pieces being placed can fetch them from the Checked getters,
 * and it turns what a stage throws into a single error. CheckPieces works without that pointer: it
 * walks the document with Field, which carries its path along, and tests what the origin ids lead
 * to.
 */
#include "Match3/Levels/LevelLayoutReader.h"

#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Utils/HubUtils.h"
#include "Match3/Bezel/GridBezelPresenter.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/ChipGenerationRuleBase.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/ChipGeneration/PredefinedVariativeChipGenerationSystem.h"
#include "Match3/ChipTags/ChipTagContainer.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Grid/GridZoneComponent.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/SynchronizableRoot.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace Kestrane::Match3::Runtime::inline Levels {

namespace {

/// The content of the check that runs now, which the pieces that it places read with; null outside a check.
struct Checking {
    std::shared_ptr<LevelBuilderOriginsFactory> origins;
    std::shared_ptr<ChipTagContainer> tags;
    Ref<GenerationSystem> generation;
};

// Points at a local of the running Check, so it must be put back before that call ends. It is
// shared by all threads without a lock, so checks must not overlap on different threads.
Checking* current = nullptr;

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
    // Whatever matched no test above is called a text, so a new kind of node needs its own branch
    // before this.
    return "a text";
}

/// A value of the document and the way to it from the top, which every error names.
class Field {
public:
    // Borrows the node, which must outlive this Field and its copies.
    Field(const Node& node, std::string path) : _node(node), _path(std::move(path)) {}
    // _node must stay declared before _shared: members initialise in declaration order, and after
    // the move the pointer could no longer be dereferenced.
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

    // An absent key gives nullopt, but asking a value that is no object fails, even when the
    // member is optional.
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
            // The path "GridZoneSystem.Zones" gives "GridZoneSystem.Zones[0]" for its first
            // element.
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

    // "GridSystem" and "width" make "GridSystem.width"; at the top the key stands alone, with no
    // leading dot.
    std::string Join(const std::string& key) const { return _path.empty() ? key : fmt::format("{}.{}", _path, key); }

    // Being a reference, it lets a Field be copied but not assigned.
    const Node& _node;
    /// Null only at the top.
    NodePtr _shared;
    std::string _path;
};

/// The template of an origin id, which must carry a `T`.
template <class T>
Ref<T> RequireOrigin(const LevelBuilderOriginsFactory& origins, const Field& id, std::string_view what) {
    const int origin = id.Int();
    const Ref<GameObject> found = origins.TryGetOrigin(origin);
    const Ref<T> component = found ? found->GetComponent<T>() : nullptr;
    // An id that is not listed and a template without the component both end here, with the same
    // message.
    if (!component) {
        id.Fail(fmt::format("{} is of origin {}, which is no {}", what, origin, ShortTypeName(typeid(T))));
    }
    return component;
}

void RequireChipOrigins(const LevelBuilderOriginsFactory& origins, const Field& weights) {
    // Weights without "Items" pass, but each item that is listed must have an "OriginId".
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
    // The root is itself such a component. Left in, it would take an index and shift the keys of
    // those after it.
    std::erase_if(components, [&](const auto& component) { return component == root; });
    // The sort is stable, so components of equal order keep the order in which they were found,
    // and with it their index.
    std::ranges::stable_sort(components, {}, [](const auto& component) { return component->Order(); });
    std::set<std::string> keys;
    for (std::size_t index = 0; index < components.size(); ++index) {
        // A component named "Chip" in second place gets "Chip_1". This has to match the root's own
        // keying, or good layouts are turned away.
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
    // Called only for its throw: the static cast below relies on the root being a dictionary.
    Field(*root, "").Object();
    return std::static_pointer_cast<DictionaryNode>(root);
}

void LevelLayoutReader::Check(Level& level, const std::shared_ptr<DictionaryNode>& layout) {
    Checking checking{.origins = Assets::Load<LevelBuilderOriginsFactory>(OriginsPath),
                      .tags = Assets::Load<ChipTagContainer>(TagsPath)};
    // An inactive root: nothing under it wakes, neither the stages nor the copies of templates that they place.
    const Ref<GameObject> holder = GameObject::Create("LevelLayoutCheck");
    holder->SetActive(false);
    // Sorted by stage order, so the stages run in that order however the add calls are arranged.
    // Each stage needs an order of its own, as emplace drops a second one under a taken key.
    std::map<LevelBuilderStageOrder, Ref<ILevelBuildStage>> stages;
    const auto add = [&]<class T>() {
        const Ref<GameObject> owner = GameObject::Create(ShortTypeName(typeid(T)));
        // Parented before the component is added, so that the stage is under the inactive holder
        // from the start.
        owner->GetTransform()->SetParent(holder->GetTransform());
        const Ref<T> stage = owner->AddComponent<T>();
        stages.emplace(stage->StageOrder(), stage);
        return stage;
    };
    checking.generation = add.template operator()<GenerationSystem>();
    add.template operator()<GridZoneSystem>();
    add.template operator()<GridSystem>();
    add.template operator()<PredefinedVariativeChipGenerationSystem>();
    add.template operator()<GridBezelPresenter>();

    // The previous value is kept so that a check started inside another gives the outer one its
    // content back.
    Checking* const outer = std::exchange(current, &checking);
    DeserializationState state(layout);
    // Holds the error until the cleanup is done. Thrown straight from the catch, it would leave
    // current pointing at a dead local and the holder undestroyed.
    std::optional<FormatError> failure;
    try {
        for (const auto& [order, stage] : stages) {
            stage->Sync(level, state);
        }
    } catch (const std::exception& error) {
        // The first stage that throws ends the loop, so one problem is reported per check. A fault
        // at "GridSystem.width" reads "GridSystem.width: " and then the message; with no field
        // known, the message stands alone.
        const std::string field = state.FieldAtFault();
        failure.emplace(field.empty() ? std::string(error.what()) : fmt::format("{}: {}", field, error.what()));
    }
    current = outer;
    holder->Destroy();
    if (failure) {
        throw *failure;
    }
}

std::shared_ptr<LevelBuilderOriginsFactory> LevelLayoutReader::CheckedOrigins() {
    return current ? current->origins : nullptr;
}

std::shared_ptr<ChipTagContainer> LevelLayoutReader::CheckedTags() {
    return current ? current->tags : nullptr;
}

Ref<GenerationSystem> LevelLayoutReader::CheckedGeneration() {
    return current ? current->generation : nullptr;
}

void LevelLayoutReader::CheckPieces(const DictionaryNode& layout, const LevelBuilderOriginsFactory& origins) {
    const Field top(layout, "");
    const Field grid = top.Required("GridSystem");
    // Either side being zero or negative is enough: 9 by 0 fails.
    if (grid.Required("width").Int() <= 0 || grid.Required("height").Int() <= 0) {
        grid.Fail("the board has no cells");
    }
    for (const Field& placed : grid.Required("SynchronizableRoots").Elements()) {
        const Ref<SynchronizableRoot> root =
            RequireOrigin<SynchronizableRoot>(origins, placed.Required("Factory"), "a cell");
        const std::optional<Field> fields = placed.Member("Object");
        const std::optional<Field> children = fields ? fields->Member("children") : std::nullopt;
        // With no fields or no children there are no keys to compare; the template id was already
        // checked above.
        if (!children) {
            continue;
        }
        const std::set<std::string> read = ChildKeys(root);
        for (const auto& [key, component] : children->Members()) {
            // The index counts too: "Chip_1" fails for a template whose only such component is
            // keyed "Chip_0".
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
            // A rule may hold weights under either name, both or neither; those present are
            // checked alike.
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

/*
 * Drives a LevelBuilder with simple stages and pieces that note each call in a journal, so the
 * tests can compare the exact order of reading, placing and building. Stages register with the
 * builder in Init, read their own key of the layout as the scene initialises, and pass the placing
 * and building calls on to their roots once the scene is activated. Further tests cover how a root
 * keys its components, how origin ids become copies or template references, and how new ids are
 * chosen. The journal is shared by all pieces and stages, so a test empties it between the phases
 * it wants to tell apart.
 */
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Synchronization/SerializationState.h"
#include "Core/Synchronization/State.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelRoot.h"
#include "Match3/Levels/SynchronizableRoot.h"
#include "Tests/Match3/Levels/LevelText.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

/// What the stages and the pieces were asked to do, in order.
struct BuildJournal {
    std::vector<std::string> entries;
};

// Pieces and stages are created by the scene and hold no link to the fixture, so they reach the
// journal through Services.
void Note(std::string entry) {
    Services::Get<BuildJournal>().entries.push_back(std::move(entry));
}

// Returns the entries and leaves the journal empty, so each call shows just what happened since
// the one before.
std::vector<std::string> TakeJournal() {
    return std::exchange(Services::Get<BuildJournal>().entries, {});
}

/// A board object with one number in the layout.
class LayoutPiece final : public BaseBehaviour, public virtual ILevelComponentSynchronizable {
public:
    // These fields are set by templates and scenes. _isFaulty is not among them, so a piece can be
    // made faulty through a layout alone.
    static void Describe(Type<LayoutPiece>& type) {
        type.Is<BaseBehaviour, ILevelComponentSynchronizable>()
            .Field("_name", &LayoutPiece::_name)
            .Field("_order", &LayoutPiece::_order)
            .Field("_value", &LayoutPiece::_value);
    }

    // The name and the order feed the key a root gives this component in the layout: a lone piece
    // with the default name is "Piece_0".
    std::string UniqueName() const override { return _name; }
    int Order() const override { return _order; }
    // The same code reads and writes; the kind of State decides which. A flag equal to its default
    // is left out on writing, so a sound piece of value 1 is written as {"value":1}.
    void Sync(State& state) override {
        state.SyncInt("value", _value, 0);
        state.SyncBool("isFaulty", _isFaulty, false);
    }
    void OnBuildingLevelSynchronized() override {
        // Noted before the throw, so a faulty piece still appears in the journal as the last one
        // reached.
        Note(fmt::format("{} {} placed", _name, _value));
        if (_isFaulty) {
            throw ContentError("A faulty piece");
        }
    }
    void OnLevelBuilt() override { Note(fmt::format("{} {} built", _name, _value)); }
    int Value() const { return _value; }

private:
    std::string _name = "Piece";
    int _order = 0;
    int _value = 0;
    bool _isFaulty = false;
};

/// A stage that places pieces from a list under its key, as the board's stages place their roots.
class LayoutStage final : public BaseBehaviour,
                          public virtual ILevelBuildStage,
                          public virtual IInjectable,
                          public virtual IInitable,
                          public virtual IDisposable {
public:
    static void Describe(Type<LayoutStage>& type) {
        type.Is<BaseBehaviour, ILevelBuildStage, IInjectable, IInitable, IDisposable>()
            .Field("_order", &LayoutStage::_order)
            .Field("_key", &LayoutStage::_key)
            .Field("_isListening", &LayoutStage::_isListening);
    }

    void InjectDependencies(DependencyContainer& container) override {
        _builder = container.Resolve<LevelBuilder>();
        _instantiator = container.Resolve<Instantiator>();
    }
    void Init() override {
        // Registration has to happen before the builder reads the layout, or this stage's key
        // would be skipped. Dispose undoes it.
        _builder->RegisterBuildStage(this);
        // Before the builder reads the layout, which it does as it initialises.
        if (_isListening) {
            // The stage itself is given as the owner of each handler. One listening stage is
            // enough: a second would put every "synchronized" and "loaded" entry in the journal
            // twice.
            _builder->LevelSynchronized += {this, [] { Note("synchronized"); }};
            _builder->LevelLoaded += {this, [] { Note("loaded"); }};
        }
    }
    void Dispose() override { _builder->UnregisterBuildStage(this); }

    // The cast lets a scene give a stage any order number, and the builder runs stages by that
    // number, not by their place in the scene.
    LevelBuilderStageOrder StageOrder() const override { return static_cast<LevelBuilderStageOrder>(_order); }

    // Serves both reading and saving. The present roots are copied into a list first, so a writing
    // State has them to write, and a reading one can replace the list's contents.
    void Sync(Level& /*level*/, State& state) override {
        Note("read " + _key);
        std::vector<std::shared_ptr<SynchronizableRoot>> roots;
        for (const auto& root : _roots) {
            roots.push_back(root.Lock());
        }
        // Copies made by this factory become children of the stage's own object, which is why it
        // is created with GetGameObject().
        const auto factory = _instantiator->InstantiateObject(
            std::make_shared<LevelBuilderOriginsFactory::Instance<SynchronizableRoot>>(GetGameObject()));
        state.SyncObjectList(_key, roots, static_cast<ISynchronizationFactory<SynchronizableRoot>&>(*factory));
        // An origin the factory does not know leaves a null in the list. The check comes before
        // the assignment, so _roots never takes in a null and keeps its former contents when this
        // throws.
        if (std::ranges::find(roots, nullptr) != roots.end()) {
            throw ContentError(_key + " has a piece of unknown origin");
        }
        _roots.assign(roots.begin(), roots.end());
    }

    // An exception from a root is not caught here, so the remaining roots of this stage are not
    // placed and the failure reaches the builder.
    void OnBuildingLevelSynchronized(Level& /*level*/) override {
        Note("place " + _key);
        for (const auto& root : _roots) {
            root->OnBuildingLevelSynchronized();
        }
    }

    void OnLevelBuilt() override {
        Note("build " + _key);
        for (const auto& root : _roots) {
            root->OnLevelBuilt();
        }
    }

    // Saving needs no code of its own, because the State passed in determines the direction of
    // Sync. It also notes "read" in the journal.
    void OnLevelSaving(Level& level, State& state) override { Sync(level, state); }

    const std::vector<Ref<SynchronizableRoot>>& Roots() const { return _roots; }

private:
    int _order = 0;
    std::string _key;
    bool _isListening = false;
    Ref<LevelBuilder> _builder;
    std::shared_ptr<Instantiator> _instantiator;
    // Filled by Sync and then walked in layout order by the placing and building calls, so it has
    // to be read before either.
    std::vector<Ref<SynchronizableRoot>> _roots;
};

KESTRANE_TYPE(LayoutPiece);
KESTRANE_TYPE(LayoutStage);

class FixedLevel final : public Object, public ICurrentLevelInfoProvider {
public:
    std::shared_ptr<CurrentLevelInfo> GetCurrentLevelInfo() const override { return info; }
    LevelReference CurrentLevelReference() const override { return {}; }

    // Open swaps this for every level, while the binding made once in BindServices goes on
    // pointing at the same provider.
    std::shared_ptr<CurrentLevelInfo> info;
};

// Stages in the scene's order 3, 0, 2; each reads a list of pieces.
constexpr std::string_view Scene = R"({"active": false, "scale": [2, 2], "components": [{"type": "LevelBuilder"}],
 "children": [{"name": "Level", "position": [1, 2], "components": [{"type": "LevelRoot"}], "children": [
  {"name": "Variations", "components": [{"type": "LayoutStage", "_order": 3, "_key": "Variations", "_isListening": true}]},
  {"name": "Generation", "components": [{"type": "LayoutStage", "_order": 0, "_key": "Generation"}]},
  {"name": "Grid", "components": [{"type": "LayoutStage", "_order": 2, "_key": "Grid"}]}]}]})";

// The values 7, 8 and 9 tell the pieces apart in the journal. There is no "Variations" key, so
// that stage runs with no pieces, and just the first piece brings its own OrderId.
constexpr std::string_view SmallLayout = R"({
  "Generation": [{"Factory": 1, "Object": {"OrderId": 5, "children": {"Piece_0": {"value": 7}}}}],
  "Grid": [{"Factory": 1, "Object": {"children": {"Piece_0": {"value": 8}}}},
           {"Factory": 1, "Object": {"children": {"Piece_0": {"value": 9}}}}]})";

class LevelBuilderTest : public ContextTest {
protected:
    // The journal does not belong to the fixture, so entries left by an earlier test are dropped
    // before this one starts.
    LevelBuilderTest() { TakeJournal(); }

    /// What the scene needs of its context, once for each context.
    void BindServices() {
        // The offset of 3 on x lets tests see that a copy keeps its template's position. The
        // template's id in the dictionary below is 1, the one "Factory" value that finds a piece
        // here.
        WriteContent("Test/Piece.template.json", R"({"position": [3, 0], "components": [
            {"type": "SynchronizableRoot"}, {"type": "LayoutPiece"}]})");
        Bind(MakeAsset<LevelBuilderOriginsFactory>("Test/Origins",
                                                   R"({"type": "LevelBuilderOriginsFactory", "id": "test.origins",
                                "_originsDictionary": [[1, "Test/Piece"]]})"));
        Bind(std::make_shared<JsonNodeSerializer>());
        Bind<ICurrentLevelInfoProvider>(Ref<ICurrentLevelInfoProvider>(_currentLevel));
        BindSceneComponents<LevelBuilder>();
        _isBound = true;
    }

    // Ends the context so that the next Open binds everything again. The journal is emptied last,
    // which also drops anything noted during the disposal.
    void StartAgain() {
        DisposeContext();
        _isBound = false;
        TakeJournal();
    }

    /// Instantiates the scene over a level with this layout, without enabling it yet.
    Ref<LevelBuilder> Open(std::string_view layout) {
        if (!_isBound) {
            BindServices();
        }
        // Every level gets a new path, so a later Open in the same test does not meet an asset
        // already made under the old one.
        const std::string path = fmt::format("Test/Level{}", _levelCount++);
        _level = MakeAsset<Level>(path, LevelText(path, layout));
        // Must come before the scene is instantiated, because the builder asks for the current
        // level and reads its layout while initialising.
        _currentLevel->info = std::make_shared<CurrentLevelInfo>("Pack_0", 0, _level, nullptr);
        return Instantiate<LevelBuilder>(Scene);
    }

    // The path is relative to the builder's own object, whose child "Level" holds the stages.
    static Ref<LayoutStage> Stage(const Ref<LevelBuilder>& builder, std::string_view name) {
        return builder->GetTransform()->Find(fmt::format("Level/{}", name))->GetComponent<LayoutStage>();
    }

    std::shared_ptr<FixedLevel> _currentLevel = std::make_shared<FixedLevel>();
    std::shared_ptr<Level> _level;
    int _levelCount = 0;
    bool _isBound = false;
};

TEST_F(LevelBuilderTest, ASmallLevelIsReadWhileTheSceneInitialisesAndBuiltInStageOrderWhenEnabled) {
    const Ref<LevelBuilder> builder = Open(SmallLayout);
    // The scene lists the orders 3, 0, 2, yet reading goes 0, 2, 3. "synchronized" follows once,
    // after the last stage.
    EXPECT_THAT(TakeJournal(), testing::ElementsAre("read Generation", "read Grid", "read Variations", "synchronized"));
    EXPECT_FALSE(builder->IsLevelLoaded());
    // The scene starts with a scale of 2 and a level root at (1, 2), so these values show that the
    // builder resets both.
    EXPECT_EQ(builder->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(builder->FindLevelRoot()->GetTransform()->LocalPosition(), Vector3());

    builder->GetGameObject()->SetActive(true);
    // Building takes two passes: every stage places its pieces before any stage hears that the
    // level is built. Code in OnLevelBuilt can thus count on the pieces of later stages being
    // placed too. "loaded" comes after both passes.
    EXPECT_THAT(TakeJournal(),
                testing::ElementsAre("place Generation", "Piece 7 placed", "place Grid", "Piece 8 placed",
                                     "Piece 9 placed", "place Variations", "build Generation", "Piece 7 built",
                                     "build Grid", "Piece 8 built", "Piece 9 built", "build Variations", "loaded"));
    EXPECT_TRUE(builder->IsLevelLoaded());

    // Each piece is a new copy of its template, under its stage and where the template stands.
    const auto grid = Stage(builder, "Grid")->Roots();
    ASSERT_EQ(grid.size(), 2U);
    EXPECT_NE(grid[0], grid[1]);
    EXPECT_EQ(grid[1]->GetTransform()->Parent(), Stage(builder, "Grid")->GetTransform());
    EXPECT_EQ(grid[1]->GetTransform()->LocalPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(grid[1]->GetComponent<LayoutPiece>()->Value(), 9);
    EXPECT_EQ(Stage(builder, "Generation")->Roots().at(0)->OrderId(), 5);
}

// Stages without pieces still get all three calls, in the same order as in a filled level, and the
// level counts as loaded. Only the entries of pieces are missing.
TEST_F(LevelBuilderTest, AnEmptyLayoutBuildsWhatTheSceneHolds) {
    const Ref<LevelBuilder> builder = Open("");
    builder->GetGameObject()->SetActive(true);
    EXPECT_THAT(TakeJournal(), testing::ElementsAre("read Generation", "read Grid", "read Variations", "synchronized",
                                                    "place Generation", "place Grid", "place Variations",
                                                    "build Generation", "build Grid", "build Variations", "loaded"));
    EXPECT_TRUE(builder->IsLevelLoaded());
}

// A text that is no JSON object never gets this far: the level does not load.
TEST_F(LevelBuilderTest, AFailedLayoutReadIsLoggedAndTheLevelIsNeverBuilt) {
    // The entries in read end with the stage that failed, since it notes its key before it reads.
    struct Case {
        std::string_view layout;
        std::vector<std::string> read;
        std::string error;
    };
    // Origin 4 is not in the dictionary, so the stage finds a null root and throws. In the second
    // case an object stands where a list is expected, and reading the key itself fails.
    const Case cases[] = {
        {R"({"Grid": [{"Factory": 4, "Object": {}}]})",
         {"read Generation", "read Grid"},
         "Grid has a piece of unknown origin"},
        {R"({"Grid": {"width": 3}})", {"read Generation", "read Grid"}, "Invalid object node with id Grid"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.layout);
        const Ref<LevelBuilder> builder = Open(test.layout);
        builder->GetGameObject()->SetActive(true);
        // Variations, the last in order, is never read, and "synchronized" is never noted.
        // Activating the scene afterwards adds no "place" entry either.
        EXPECT_THAT(TakeJournal(), testing::ElementsAreArray(test.read));
        EXPECT_FALSE(builder->IsLevelLoaded());
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(test.error)));
        EXPECT_THAT(errors, testing::Contains(testing::StartsWith("Error while building level '")));
        TakeWarnings();
        StartAgain();
    }
}

TEST_F(LevelBuilderTest, AStageThatFailsToBuildStopsTheLaterOnesAndLeavesTheLevelUnloaded) {
    const Ref<LevelBuilder> builder = Open(R"({
        "Generation": [{"Factory": 1, "Object": {"children": {"Piece_0": {"value": 7}}}}],
        "Grid": [{"Factory": 1, "Object": {"children": {"Piece_0": {"value": 8, "isFaulty": true}}}},
                 {"Factory": 1, "Object": {"children": {"Piece_0": {"value": 9}}}}]})");
    // Drops the entries made while reading, so the comparison below starts with the placing.
    TakeJournal();
    builder->GetGameObject()->SetActive(true);
    // The faulty piece 8 stops everything after it: piece 9 and Variations are not placed. No
    // "build" entry follows even for Generation, whose placing succeeded, because the second pass
    // never starts.
    EXPECT_THAT(TakeJournal(),
                testing::ElementsAre("place Generation", "Piece 7 placed", "place Grid", "Piece 8 placed"));
    EXPECT_FALSE(builder->IsLevelLoaded());
    EXPECT_THAT(TakeErrors(), testing::Contains(fmt::format("Error while building level '{}'", _level->Name())));
}

TEST_F(LevelBuilderTest, AStageOrderCanBeTakenOnlyOnce) {
    const Ref<LevelBuilder> builder = Open(SmallLayout);
    TakeJournal();
    // The scene's Grid stage already holds order 2, so registering this one logs an error.
    Instantiate(R"({"components": [
        {"type": "LayoutStage", "_order": 2, "_key": "Other"}]})");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("same key")));
    // Reading once more shows who kept the place: "read Grid" appears and "read Other" does not.
    // It also shows that Sync can be repeated on a builder that has already read its level.
    builder->Sync(*_level);
    EXPECT_THAT(TakeJournal(), testing::ElementsAre("read Generation", "read Grid", "read Variations", "synchronized"));
}

TEST_F(LevelBuilderTest, ARootKeysItsComponentsByNameAndPlaceAndLeavesANestedRootsToIt) {
    BindServices();
    // A key is the component's name and its index among all the root's components, sorted by order
    // and then by their place in the hierarchy. "Late" has order 1 and so comes last as Late_3,
    // though it is listed first. GeneratorComponent is found two levels down, while Inner sits
    // under a root of its own and is left out.
    const Ref<SynchronizableRoot> root = Instantiate<SynchronizableRoot>(R"({"components": [
        {"type": "SynchronizableRoot"}, {"type": "LayoutPiece", "_name": "Late", "_order": 1, "_value": 4},
        {"type": "LayoutPiece", "_name": "CellComponent", "_value": 1}], "children": [
      {"components": [{"type": "LayoutPiece", "_name": "ChipComponent", "_value": 2}]},
      {"components": [{"type": "SynchronizableRoot"}, {"type": "LayoutPiece", "_name": "Inner", "_value": 6}]},
      {"children": [{"components": [{"type": "LayoutPiece", "_name": "GeneratorComponent", "_value": 3}]}]}]})");

    SerializationState writer;
    root->Sync(writer);
    EXPECT_EQ(JsonNodeSerializer().Serialize(writer.Root()->GetNode("children")),
              R"({"CellComponent_0":{"value":1},"ChipComponent_1":{"value":2},"GeneratorComponent_2":{"value":3},)"
              R"("Late_3":{"value":4}})");

    // A member that is missing leaves its component alone, and one that matches none is ignored.
    const auto layout = std::dynamic_pointer_cast<DictionaryNode>(JsonNodeSerializer().Deserialize(
        R"({"children": {"ChipComponent_1": {"value": 5}, "Inner_4": {"value": 8}}})"));
    DeserializationState reader(layout);
    // Takes an id to learn where the counter stands. If reading the root used up an id, the
    // OrderId checks below would no longer match lastTaken + 1.
    const int lastTaken = IdContainer::GetUniqueId();
    root->Sync(reader);
    const auto chip = root->GetTransform()->GetChild(0)->GetComponent<LayoutPiece>();
    const auto inner = root->GetTransform()->GetChild(1)->GetComponent<LayoutPiece>();
    // Chip takes 5 from the layout. Inner keeps 6, because its value belongs to the nested root
    // even though the layout offers "Inner_4" here.
    EXPECT_EQ(std::pair(chip->Value(), inner->Value()), std::pair(5, 6));
    EXPECT_EQ(root->GetComponent<LayoutPiece>()->Value(), 4);
    // Without an id in the layout it takes the next one on its first use.
    EXPECT_EQ(root->OrderId(), lastTaken + 1);
    // The second call gives the same number, so the id is kept after its first use and not drawn
    // again.
    EXPECT_EQ(root->OrderId(), lastTaken + 1);
}

TEST_F(LevelBuilderTest, AnOriginIdMakesANewCopyOfItsTemplateOrNothing) {
    BindServices();
    const Ref<GameObject> parent = Spawn(R"({"name": "Parent"})");
    const auto instance = GetInstantiator().InstantiateObject(
        std::make_shared<LevelBuilderOriginsFactory::Instance<LayoutPiece>>(parent));
    ISynchronizationFactory<LayoutPiece>& factory = *instance;

    // A null node stands for no object: the result is null and nothing is reported, unlike the
    // unknown ids below.
    EXPECT_EQ(factory.Deserialize(std::make_shared<NullNode>()), nullptr);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // Only an integer node counts as an id. The text "1" and the float 1.0 are both treated as -1,
    // although origin 1 exists, while 4 is read properly but has no template.
    const std::pair<NodePtr, int> misses[] = {
        {MakeValueNode(std::string("1")), -1}, {MakeValueNode(1.0F), -1}, {MakeValueNode(4), 4}};
    for (const auto& [node, id] : misses) {
        EXPECT_EQ(factory.Deserialize(node), nullptr);
        EXPECT_THAT(TakeWarnings(),
                    testing::ElementsAre(fmt::format("OriginsFactory: Was not able to get origin with id - {}", id)));
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(fmt::format("Didn't find origin with id '{}' in 'Origins'", id)));
    }

    // The same id twice gives two separate objects, each under the parent handed to the factory
    // and at the template's own position.
    const std::shared_ptr<LayoutPiece> first = factory.Deserialize(MakeValueNode(1));
    const std::shared_ptr<LayoutPiece> second = factory.Deserialize(MakeValueNode(1));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    for (const auto& piece : {first, second}) {
        EXPECT_EQ(piece->GetTransform()->Parent(), parent->GetTransform());
        EXPECT_EQ(piece->GetTransform()->LocalPosition(), Vector3(3, 0, 0));
    }
    // The running game cannot tell which template an object came from.
    EXPECT_NE(dynamic_cast<NullNode*>(factory.Serialize(first).get()), nullptr);
}

TEST_F(LevelBuilderTest, AReferenceNamesTheTemplateItself) {
    BindServices();
    LevelBuilderOriginsFactory::Reference<LayoutPiece> reference(Resolve<LevelBuilderOriginsFactory>());
    // Unlike Instance, a Reference returns the component on the loaded template, so a change made
    // through it would reach the template and not a copy.
    EXPECT_EQ(reference.Deserialize(MakeValueNode(1)),
              Assets::Load<GameObject>("Test/Piece")->GetComponent<LayoutPiece>());
    EXPECT_TRUE(reference.Deserialize(MakeValueNode(2)).IsEmpty());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("OriginsFactory: Was not able to get origin with id - 2"));
    // Writing a reference does not give back the id it was read from: 1 goes in and -1 comes out.
    EXPECT_EQ(NodeValueAs<int>(reference.Serialize(reference.Deserialize(MakeValueNode(1)))), -1);

    EXPECT_EQ(LevelBuilderOriginsFactory::InstanceEditor(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("InstanceEditor can be used only in editor. Inject it for runtime"));
}

TEST_F(LevelBuilderTest, ANewTemplateIdIsOneAboveTheHighest) {
    // The highest id is taken as at least 0. The ids 3, 7 and 5 give 7 + 1 = 8, whatever their
    // order, while an empty list and the ids -4 and -2 both give 1. Entries with a null template
    // still count.
    const std::pair<std::string_view, int> cases[] = {
        {"[[3, null], [7, null], [5, null]]", 8}, {"[]", 1}, {"[[-4, null], [-2, null]]", 1}};
    int number = 0;
    for (const auto& [ids, expected] : cases) {
        const auto origins = MakeAsset<LevelBuilderOriginsFactory>(
            fmt::format("Test/Ids{}", number),
            fmt::format(R"({{"type": "LevelBuilderOriginsFactory", "id": "test.ids{}", "_originsDictionary": {}}})",
                        number, ids));
        // Raised each round, so every case makes an asset with a path and an id of its own.
        ++number;
        EXPECT_EQ(origins->GetUniqueId(), expected) << ids;
    }
}

}
}

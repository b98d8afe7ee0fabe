/*
 * Tests State, through which one sync routine both saves an object to JSON and loads it back.
 * LoadFromJson and SaveToJson run the same routine in the two directions, so the order and names
 * of its calls define the format. The tests cover the supported shapes, missing data, fixed-size
 * containers, misuse, failures inside nested objects and the stock synchronizers.
 */
#include "Core/Synchronization/AnimationCurveSynchronizer.h"
#include "Core/Synchronization/SynchronizationExtensions.h"
#include "Tests/Core/Synchronization/SyncJson.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Throws.h"

namespace Kestrane::Tests {
namespace {

using StateTest = EngineTest;
using testing::ElementsAre;
using testing::Pair;

struct SyncedScore : ISynchronizable {
    // The default of -1 differs from the initial 0, so a test can tell a score synchronized
    // without data from one left untouched.
    void Sync(State& state) override { state.SyncInt("d", d, -1); }

    int d = 0;
};

using SyncedScorePtr = std::shared_ptr<SyncedScore>;

SyncedScorePtr MakeScore(int d) {
    auto score = std::make_shared<SyncedScore>();
    score->d = d;
    return score;
}

// Stands for the choice of type: "k" makes a score and an empty key means null. The score's own
// data is saved beside the key, as in {"Factory":"k","Object":{"d":2}}.
struct SyncedScoreFactory : ISynchronizationFactory<SyncedScore> {
    NodePtr Serialize(const SyncedScorePtr& score) override { return MakeValueNode<std::string>(score ? "k" : ""); }
    SyncedScorePtr Deserialize(const NodePtr& node) override {
        return NodeValueAs<std::string>(node) == "k" ? MakeScore(0) : nullptr;
    }
};

// Lets a lambda be passed where an object with a Sync method is expected.
struct SyncedBy {
    void Sync(State& state) const { routine(state); }

    Action<State&> routine;
};

TEST_F(StateTest, OneRoutineWritesEveryShapeAndReadsItBack) {
    struct Everything {
        void Sync(State& state) {
            const auto create = [] { return MakeScore(0); };
            state.SyncString("name", name);
            state.SyncBoolList("flags", flags, true);
            state.SyncFloatDictionary("weights", weights, true);
            state.SyncObjectList("made", made, std::make_shared<SyncedScoreFactory>());
            state.SyncObjectArray("created", created, create);
            state.SyncObjectCollection("set", set, IntSynchronizer::Instance());
            state.SyncObjectDictionary("keyed", keyed, IntSynchronizer::Instance(), create);
            // Elements of a list have no names, so the order of these calls alone matches them to
            // the data.
            state.BeginList("mixed");
            state.SyncIntListElement(absent, true);
            state.SyncObjectListElement(points, Vector2IntSynchronizer());
            state.SyncObjectElement(inPlace);
            state.SyncIntElement(last);
            state.EndList();
        }

        std::string name;
        std::vector<bool> flags;
        OrderedMap<std::string, float> weights;
        std::vector<SyncedScorePtr> made;
        std::vector<SyncedScorePtr> created;
        std::set<int> set;
        OrderedMap<int, SyncedScorePtr> keyed;
        // Starts with a value, so that loading null has to clear it.
        std::optional<std::vector<int>> absent = std::vector{1};
        std::vector<Vector2Int> points;
        SyncedScore inPlace;
        int last = 0;
    };
    // The keys "z" before "a" and "9" before "1" check that ordered maps keep the order of the
    // data rather than sorting it.
    const std::string json =
        R"({"name":"n","flags":[true,false],"weights":{"z":1.0,"a":0.5},)"
        R"("made":[{"Factory":"k","Object":{"d":2}},{"Factory":""}],"created":[{"d":3},null,{}],"set":[4,5],)"
        R"("keyed":{"9":{"d":6},"1":null},"mixed":[null,[{"x":1,"y":2}],{"d":7},8]})";

    Everything loaded;
    // A value missing from the data, which loading has to remove.
    loaded.set = {99};
    LoadFromJson(json, {&loaded, &Everything::Sync});
    EXPECT_EQ(loaded.made[0]->d, 2);
    // The third entry is an empty object, so d takes its default. On saving, a value equal to its
    // default is left out, which is why the entry is written as {} again.
    EXPECT_EQ(loaded.created[2]->d, -1);
    EXPECT_EQ(SaveToJson({&loaded, &Everything::Sync}), json);
}

TEST_F(StateTest, MissingDataLeavesFieldsAloneOrGivesThemTheirDefaults) {
    int plain = 8;
    std::optional<std::string> text = "set";
    std::vector<SyncedScorePtr> scores{MakeScore(1), MakeScore(2)};
    OrderedMap<std::string, SyncedScorePtr> byId{{"k", MakeScore(3)}};
    OrderedMap<std::string, SyncedScorePtr> asElement{{"k", MakeScore(4)}};
    LoadFromJson(R"({"scores":[{"d":5}],"byId":{}})", [&](State& state) {
        // The data has no "a", so everything up to EndDictionary is synchronized without data. The
        // calls still have to be paired.
        state.BeginDictionary("a");
        state.SyncInt("plain", plain);
        state.SyncString("text", text, std::nullopt);
        state.SyncObjectList("scores", scores, SyncedScoreFactory());
        state.BeginList("b");
        state.SyncObjectDictionaryElement(asElement);
        state.EndList();
        state.EndDictionary();
        state.SyncObjectList("scores", scores);
        state.SyncObjectDictionary("byId", byId);
    });
    // plain has no default and keeps 8. The data has one score, so the first gets 5 and the second
    // stays in the list with its default of -1. The dictionary byId is present but empty and
    // leaves k at 3, while asElement is missing altogether and its k gets -1.
    EXPECT_THAT((std::vector{plain, scores[0]->d, scores[1]->d, byId["k"]->d, asElement["k"]->d}),
                ElementsAre(8, 5, -1, 3, -1));
    EXPECT_EQ(text, std::nullopt);
}

TEST_F(StateTest, WithoutResizingOnlyThePlacesThatExistAreFilled) {
    std::vector<int> longer{9, 9, 9};
    std::array<int, 1> shorter{};
    OrderedMap<std::string, int> map{{"p", 1}, {"q", 2}};
    // With false as the last argument the containers keep their size. The third place of longer
    // has no data and stays 9, and shorter takes the 1 and ignores the 2. In the map, p has no
    // data and falls to 0, q gets 5, and r is not added.
    LoadFromJson(R"({"l":[1,2],"m":{"q":5,"r":6}})", [&](State& state) {
        state.SyncIntList("l", longer, false);
        state.SyncIntArray("l", shorter, false);
        state.SyncIntDictionary("m", map, false);
    });
    EXPECT_THAT(longer, ElementsAre(1, 2, 9));
    EXPECT_THAT(shorter, ElementsAre(1));
    EXPECT_THAT(map, ElementsAre(Pair("p", 0), Pair("q", 5)));
}

TEST_F(StateTest, MisuseAndWrongDataAreReportedWithThePlace) {
    int number = 0;
    SyncedScorePtr nobody;
    std::vector<SyncedScorePtr> scores;
    std::optional<std::vector<int>> noList;
    // Each routine runs against a root dictionary with a null entry and a list whose one element
    // is null. The messages are compared as substrings, with their odd spacing, so a change of
    // wording in State has to be repeated here.
    const std::pair<Action<State&>, const char*> cases[] = {
        {[&](State& s) { s.SyncIntElement(number); },
         "[Dictionary: ''] Invalid method type. Method is not supported by the Dictionary state."},
        {[&](State& s) { s.SyncObject("a", nobody); }, "[Dictionary: ''] Synchronized argument can't be null."},
        {[&](State& s) { s.SyncIntList("null", noList, false); },
         "]  Can't deserialize container with null data  while isResizeAllowed is false."},
        {[&](State& s) { s.SyncIntList("missing", noList, false); },
         "]  Can't deserialize nulled container while isResizeAllowed is false."},
        {[&](State& s) { s.SyncObject("null", nobody, SyncedScoreFactory()); }, "]  Invalid object node with id null."},
        {[&](State& s) { s.SyncObjectList("list", scores, SyncedScoreFactory()); },
         "[List: 'list']  Invalid object node at index: 0."},
        {[&](State& s) { s.SyncIntList("list", noList, true); }, "Invalid node type at 0."},
        {[&](State& s) { s.EndDictionary(); }, "are not properly paired"},
        {[&](State& s) { s.SyncObject("a", SyncedBy{[](State& inner) { inner.EndDictionary(); }}); },
         "are not properly paired"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { LoadFromJson(R"({"null":null,"list":[null]})", entry.first); },
                    testing::ThrowsMessage<InvalidOperationError>(testing::HasSubstr(entry.second)));
    }
}

TEST_F(StateTest, AFailureDeepInsideAnObjectDoesNotMisplaceWhatFollows) {
    int after = 1;
    const auto sync = [&](State& state) {
        // Throws with a list and a dictionary still open. SyncObject has to pass the exception on
        // and also return the state to the root, or "after" would land inside the broken object.
        const SyncedBy broken{[](State& inner) {
            inner.BeginList("l");
            inner.BeginDictionaryElement();
            throw FormatError("broken");
        }};
        EXPECT_THROW(state.SyncObject("broken", broken), FormatError);
        state.SyncInt("after", after);
    };
    // What was written before the failure stays in the output.
    EXPECT_EQ(SaveToJson(sync), R"({"broken":{"l":[{}]},"after":1})");
    // The lambda throws on loading too, though "broken" is missing from this data, and "after" is
    // still read from the root.
    LoadFromJson(R"({"after":2})", sync);
    EXPECT_EQ(after, 2);
}

TEST_F(StateTest, TheStockSynchronizersHaveTheirSavedShapes) {
    using Extensions = SynchronizationExtensions;
    // Saved in whole seconds with the fraction cut off: rounding 59.75 up would move the date to
    // the next day.
    DateTime date = DateTime(2020, 2, 3, 23, 59, 59, DateTimeKind::Local) + TimeSpan::FromSeconds(0.75);
    DateTimeKind kind = DateTimeKind::Unspecified;
    Vector3 flat{1, 2, 3};
    RectInt rect{2, 3, 10, 20};
    TimeSpan span = TimeSpan::FromDays(1);
    // Used for one save and then for several loads of the same variables, so the values expected
    // after loading build on those set above.
    const auto sync = [&](State& state) {
        Extensions::SyncDateTime(state, "t", date, DateTimeKind::Utc);
        Extensions::SyncEnum(state, "mode", kind);
        Extensions::SyncVector3(state, "p", flat);
        Extensions::SyncTimeTicks(state, "d", span);
        state.SyncObject("r", rect, RectIntSynchronizer());
    };
    // The mode is missing because Unspecified is its default. One day is 86400 seconds of
    // 10,000,000 ticks each, 864000000000, written as a string.
    EXPECT_EQ(SaveToJson(sync), R"({"t":"02/03/2020 23:59:59","p.x":1.0,"p.y":2.0,"p.z":3.0,"d.ticks":"864000000000",)"
                                R"("r":{"x":2,"y":3,"width":10,"height":20}})");
    // Gives only part of the data: p.y, p.z and r are missing and keep their values, and the ticks
    // can't be parsed, so the span stays one day.
    LoadFromJson(R"({"t":"04/05/2021 00:00:00","mode":2,"p.x":7.0,"d.ticks":"long"})", sync);

    EXPECT_EQ(date.Month(), 4);
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(kind, DateTimeKind::Local);
    EXPECT_EQ(flat, Vector3(7, 2, 3));
    EXPECT_EQ(span.Days(), 1);
    // The first error comes from saving a Local date where Utc is expected, the second from
    // loading the ticks. Neither throws.
    EXPECT_THAT(TakeErrors(), ElementsAre("Wrong date time kind while synchronizing t: expected Utc, actual is Local",
                                          "Error syncing 'd' parameter. Couldn't parse long value"));
    EXPECT_THROW(LoadFromJson(R"({"r":3})", sync), InvalidCastError);
    // A number that is none of the values fails as a value of the wrong kind does.
    for (const char* mode : {R"({"mode":9})", R"({"mode":-1})", R"({"mode":"Utc"})"}) {
        EXPECT_THAT([&] { LoadFromJson(mode, sync); }, testing::Throws<InvalidCastError>()) << mode;
    }
    // A rectangle may be missing as a whole, as in the load above, but one that is there needs all
    // its fields.
    EXPECT_THROW(LoadFromJson(R"({"r":{"x":2}})", sync), KeyNotFoundError);
}

TEST_F(StateTest, ACurveIsSavedKeyframeByKeyframe) {
    AnimationCurve curve;
    const auto sync = [&](State& state) { state.SyncObject("c", curve, AnimationCurveSynchronizer()); };
    // A float that JSON has no number for is saved as a string, so the infinite tangent has to
    // survive both directions.
    const std::string json = R"({"c":{"keyframes":[{"time":1.0,"value":2.0,"inTangent":"Infinity","outTangent":4.0,)"
                             R"("inWeight":0.25,"outWeight":0.5,"weightedMode":3}]}})";
    LoadFromJson(json, sync);
    // With a single keyframe at time 1, the curve gives that keyframe's value there.
    EXPECT_EQ(curve.Evaluate(1), 2);
    EXPECT_EQ(SaveToJson(sync), json);
}

}
}

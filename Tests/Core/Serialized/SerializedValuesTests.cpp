/*
 * Checks the serialized value wrappers: which JSON forms they read, what a clone keeps and how bad
 * data shows itself. A holder component carries the wrappers through instantiation, while set
 * algebra and time intervals are tested directly. Failures differ by wrapper: some throw when the
 * value is asked for, others give null, with or without a logged error.
 */
#include "Core/Saves/SaveGroup.h"
#include "Core/Serialized/SerializableHashSet.h"
#include "Core/Serialized/SerializedDateTime.h"
#include "Core/Serialized/SerializedReference.h"
#include "Core/Serialized/SerializedRegionInfo.h"
#include "Core/Serialized/SerializedTimeSpan.h"
#include "Core/Serialized/TypeReference.h"
#include "Engine/Time/SystemClock.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using SerializedValuesTest = ContextTest;
using testing::ElementsAre;

// Implements IInitable so that self can point back at the component, and leaves out IDisposable,
// which the last check of the cloning test relies on.
struct SerializedValuesHolder final : BaseBehaviour, virtual IInitable {
    static void Describe(Type<SerializedValuesHolder>& type) {
        using Self = SerializedValuesHolder;
        type.Is<BaseBehaviour, IInitable>()
            .Field("set", &Self::set)
            .Field("spans", &Self::spans)
            .Field("dates", &Self::dates)
            .Field("self", &Self::self)
            .Field("types", &Self::types)
            .Field("region", &Self::region);
    }
    void Init() override {}

    SerializableHashSet<int> set;
    std::vector<SerializedTimeSpan> spans;
    std::vector<SerializedDateTime> dates;
    SerializedReference<IInitable> self;
    std::vector<TypeReference<BaseBehaviour>> types;
    SerializedRegionInfo region;
};

KESTRANE_TYPE(SerializedValuesHolder);

TEST_F(SerializedValuesTest, AuthoredValuesSurviveCloning) {
    const auto clone = Instantiate<SerializedValuesHolder>(R"({"components": [{"type": "SerializedValuesHolder",
        "set": [3, 1, 3], "spans": [1.5, {"_ticks": 15000000}], "self": ".", "region": {"_lcid": 1031},
        "dates": [{}, {"_date": "02/03/2020 04:05:06", "_isLocal": true}, {"_date": "soon"}],
        "types": ["SaveGroup", {"_serializedType": "Kestrane.Core.Runtime.Saves.SaveGroup, Game"}, {"_serializedType": "Other.SaveGroup"}]}]})");

    // The second 3 is dropped and the order of first appearance stays.
    EXPECT_THAT(clone->set.ValuesList(), ElementsAre(3, 1));
    EXPECT_EQ(clone->spans[0].Ticks(), clone->spans[1].Ticks());
    // A tick is 100 nanoseconds, so 15000000 of them make 1.5 seconds, the same as the plain
    // number of the first entry.
    EXPECT_EQ(clone->spans[1].TotalSeconds(), 1.5);
    EXPECT_EQ(clone->dates[0].Date(), DateTime::MinValue());
    EXPECT_EQ(clone->dates[1].Date().Kind(), DateTimeKind::Local);
    // The bad text got through instantiation: it is parsed when the date is asked for.
    EXPECT_THROW(clone->dates[2].Date(), FormatError);
    EXPECT_EQ(clone->self.Value(), clone);
    EXPECT_EQ(clone->types[0].GetType(), &TypeOf<SaveGroup>());
    EXPECT_EQ(clone->types[1].GetType(), &TypeOf<SaveGroup>());
    // A matching last name isn't enough: "Other.SaveGroup" gives null, and nothing is thrown.
    EXPECT_EQ(clone->types[2].GetType(), nullptr);
    EXPECT_EQ(clone->region.Info().name, "DE");
    EXPECT_THROW(SerializedRegionInfo(-1).Info(), ArgumentError);

    EXPECT_FALSE(SerializedReference<IDisposable>(clone).Value());
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("Invalid reference: object of type SerializedValuesHolder isn't assignable to IDisposable"));
}

TEST_F(SerializedValuesTest, SetAlgebraKeepsTheListInStep) {
    SerializableHashSet<int> set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_TRUE(set.Contains(11));
    // The intersection leaves 2, 3 and 4, and removing 3 leaves 2 and 4. The symmetric step then
    // takes out 2 and puts in 7 once, though it is listed twice, which gives 4 and 7.
    set.IntersectWith(std::vector{4, 2, 3, 99});
    set.ExceptWith(std::vector{3});
    set.SymmetricExceptWith(std::vector{7, 7, 2});
    EXPECT_THAT(set.ValuesList(), testing::UnorderedElementsAre(4, 7));
    EXPECT_FALSE(set.Contains(2));
    EXPECT_TRUE(set.SetEquals(std::vector{7, 4, 4}));
    // Equal sets are not proper subsets. Repeats in the argument don't count, so {4, 4} below is a
    // set of one.
    EXPECT_FALSE(set.IsProperSubsetOf(std::vector{7, 4}));
    EXPECT_TRUE(set.IsProperSupersetOf(std::vector{4, 4}));
}

TEST_F(SerializedValuesTest, IntervalsIncludeTheirEndsAndIntersectOnAnyOverlap) {
    const auto clock = std::make_shared<SimulatedClock>();
    clock->SetUtcOffset(TimeSpan::FromHours(3));
    Services::Provide<SystemClock>(clock);
    const auto at = [](int hour, int minute = 0) { return DateTime(2020, 1, 1, hour, minute); };
    const SerializedDateTimeInterval interval(at(10), at(12));

    EXPECT_TRUE(interval.IsInInterval(at(10)) && interval.IsInInterval(at(12)));
    EXPECT_FALSE(interval.IsActual(at(12, 1)));
    EXPECT_TRUE(interval.Intersect({at(9), at(13)}));
    // Sharing the single moment 12:00 is enough to intersect. The next interval ends at 9:00, an
    // hour before this one starts.
    EXPECT_TRUE(interval.Intersect({at(12), at(13)}));
    EXPECT_FALSE(interval.Intersect({at(8), at(9)}));
}

}
}

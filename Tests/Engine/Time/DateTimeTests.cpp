/*
 * Checks how dates and time spans are parsed, written and kept in range, and that the current time
 * and stopwatches follow whichever SystemClock is provided. The last test provides a simulated
 * clock and moves it with Advance, so its expected texts are exact.
 */
#include "Engine/Time/Stopwatch.h"
#include "Engine/Time/SystemClock.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, ReadsMonthFirstAndRefusesDatesThatDoNotExist) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Parse("02/03/2020 04:05:06"), DateTime(2020, 2, 3, 4, 5, 6));
    EXPECT_EQ(DateTime::Parse("2020-02-29T10:00").ToString(), "02/29/2020 10:00:00");
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
    for (const char* text : {"02/29/2021", "13/01/2020", "01/01/2020 24:00:00", "01/01/0000", "soon"}) {
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
    }
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), ArgumentOutOfRangeError);
}

TEST_F(DateTimeTest, SpansAreWrittenInTheStandardFormOrByAPicture) {
    const TimeSpan span = TimeSpan::FromHours(26) + TimeSpan::FromSeconds(7.5);
    EXPECT_EQ(span.ToString(), "1.02:00:07.5000000");
    EXPECT_EQ(TimeSpan::FromHours(-5).ToString(), "-05:00:00");
    EXPECT_EQ(span.ToString(R"(dd\:hh\:mm\:ss'.'f)"), "01:02:00:07.5");
    // Colons in a picture must be escaped, as in the line above; a bare one is refused.
    EXPECT_THROW(span.ToString("hh:mm"), FormatError);
    EXPECT_THROW(TimeSpan::FromDays(1e12), OverflowError);
}

TEST_F(DateTimeTest, EverythingFollowsTheProvidedClock) {
    const auto clock = std::make_shared<SimulatedClock>(DateTime(2020, 12, 31, 23));
    clock->SetUtcOffset(TimeSpan::FromHours(3));
    Services::Provide<SystemClock>(clock);

    Stopwatch stopwatch = Stopwatch::StartNew();
    clock->Advance(TimeSpan::FromSeconds(2));
    stopwatch.Stop();
    clock->Advance(TimeSpan::FromSeconds(5));

    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 2000);
    // 23:00:00 UTC plus the 2 and 5 seconds advanced is 23:00:07, and the 3 hour offset carries it
    // into the next year.
    EXPECT_EQ(DateTime::Now().ToString(), "01/01/2021 02:00:07");
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
    // Taking 3 hours off the earliest date would leave the range, so the result stays at the
    // minimum.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
}

}
}

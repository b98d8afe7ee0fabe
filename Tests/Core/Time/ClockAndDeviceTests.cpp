/*
 * Provides a simulated clock or device, raises application events such as focus and low memory,
 * and checks what the time, memory and reachability code reports. Advancing the clock and running
 * frames are separate steps: the first changes what the clock reads, the second lets components
 * take it up.
 */
#include "Core/General/InternetReachabilityChecker.h"
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/Time/TimeSystem.h"
#include "Engine/Device/Device.h"
#include "Engine/Time/SystemClock.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

class ClockAndDeviceTest : public ContextTest {
protected:
    ClockAndDeviceTest() { Services::Provide<SystemClock>(clock); }

    const std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
};

TEST_F(ClockAndDeviceTest, AFrameSeesOneInstantAndTheTimeZoneIsReadAgainOnResume) {
    BindNewComponent<TimeSystem>();
    const DateTime start = TimeSystem::Now();
    clock->Advance(TimeSpan::FromSeconds(5));
    clock->SetUtcOffset(TimeSpan::FromHours(2));
    // The clock has moved, but no frame has run, so the old instant still holds.
    EXPECT_EQ(TimeSystem::UtcNow(), start);
    RunFrames();
    // Only the 5 s show: had the new offset been taken up too, this would be 7205.
    EXPECT_EQ((TimeSystem::Now() - start).TotalSeconds(), 5);

    Application::ReportFocus(false);
    Application::ReportFocus(true);
    EXPECT_EQ((TimeSystem::Now() - TimeSystem::UtcNow()).TotalHours(), 2);
    EXPECT_EQ(TimeSystem::ToMilliseconds(TimeSystem::FromMilliseconds(0) - TimeSpan(19'000)), -1);
    BindNewComponent<TimeSystem>();
    EXPECT_THAT(TakeErrors(), ElementsAre("There are multiple instances of TimeSystem"));
}

TEST_F(ClockAndDeviceTest, TextIsReadInTheGivenFormatMarkedAndMovedToUniversalTimeOnlyWhenAsked) {
    clock->SetUtcOffset(TimeSpan::FromHours(2));
    const DateTimeFormat dayFirst{.isDayFirst = true};
    using enum DateTimeKind;
    // Month comes first unless the format says otherwise, so 02/03 is 3 February or, with
    // dayFirst, 2 March; a date that starts with the year reads the same either way. At an offset
    // of 2 h, 04:00 taken as local becomes 02:00 when moved to universal time.
    const struct {
        DateTime read;
        DateTime expected;
    } cases[] = {
        {TimeSystem::Parse("02/03/2020 04:05"), DateTime(2020, 2, 3, 4, 5)},
        {TimeSystem::Parse("2020-02-03", Utc), DateTime(2020, 2, 3, 0, 0, 0, Utc)},
        {TimeSystem::Parse("02/03/2020", dayFirst, DateTimeStyles{}), DateTime(2020, 3, 2)},
        {TimeSystem::Parse("2020-02-03", dayFirst, DateTimeStyles{}), DateTime(2020, 2, 3)},
        {TimeSystem::Parse("02/03/2020", {}, {.assumed = Local}), DateTime(2020, 2, 3, 0, 0, 0, Local)},
        {TimeSystem::Parse("02/03/2020 04:00", {}, {.assumed = Local, .adjustToUniversal = true}),
         DateTime(2020, 2, 3, 2, 0, 0, Utc)},
        {TimeSystem::Parse("02/03/2020 04:00", {}, {.assumed = Utc, .adjustToUniversal = true}),
         DateTime(2020, 2, 3, 4, 0, 0, Utc)},
        {TimeSystem::Parse("13/03/2020 04:00", dayFirst, Local), DateTime(2020, 3, 13, 4, 0, 0, Local)},
    };
    for (const auto& [read, expected] : cases) {
        EXPECT_EQ(read.ToString(), expected.ToString());
        EXPECT_EQ(read.Kind(), expected.Kind()) << expected.ToString();
    }

    // No date at all, a 13th month in either order, and 30 February.
    const Action<> unreadable[] = {
        [] { TimeSystem::Parse("soon"); },
        [] { TimeSystem::Parse("13/03/2020", Utc); },
        [&] { TimeSystem::Parse("03/13/2020", dayFirst, DateTimeStyles{}); },
        [&] { TimeSystem::Parse("2020-02-30", dayFirst, Local); },
    };
    for (const Action<>& parse : unreadable) {
        EXPECT_THROW(parse(), FormatError);
    }
}

TEST_F(ClockAndDeviceTest, MemoryWarningsAreThrottledGradedAndOrdered) {
    const auto system = Instantiate<LowMemoryNotificationSystem>(
        R"({"components": [{"type": "LowMemoryNotificationSystem", "_timeoutBetweenWarnings": 1}]})");
    std::string heard;
    // Its space lands after the severity although this handler is added first, so the order value
    // decides who is called first, not the order of adding.
    system->AddLowMemoryWarningHandler([&](auto) { heard += " "; },
                                       LowMemoryNotificationSystem::NotificationOrder::LoadingSystem);
    system->AddLowMemoryWarningHandler([&](auto severity) { heard += EnumName(severity); });

    // Reports fall at 0, 0.5 and 1.1 s. The second comes within 1 s of the first and is dropped,
    // which leaves two "Low ".
    for (const double wait : {0.5, 0.6, 1.1}) {
        Application::ReportLowMemory();
        RunSeconds(wait);
    }
    system->SetLowMemoryWarningLocked(true);
    Application::ReportLowMemory();
    // Of the two calls made under the lock one gets through, as warning 3; the report dropped
    // earlier took no number.
    system->TriggerLowMemoryWarning();

    EXPECT_EQ(heard, "Low Low Critical ");
    EXPECT_EQ(TakeWarnings().back(), "Received memory warning #3 severity Critical.");
}

TEST_F(ClockAndDeviceTest, ReachabilityIsCheckedAtIntervalsAndOnFocus) {
    const auto device = std::make_shared<DesktopDevice>();
    Services::Provide<IDevice>(device);
    std::vector<bool> changes;
    Instantiate<InternetReachabilityChecker>(
        R"({"components": [{"type": "InternetReachabilityChecker", "_recheckInterval": 1}]})")
        ->ReachabilityChanged += [&](bool isReachable) { changes.push_back(isReachable); };

    device->SimulateReachability(NetworkReachability::NotReachable);
    RunFrames();
    device->SimulateReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // At least two checks fit in 2.5 s, yet a single true is recorded: the event marks changes
    // only.
    RunSeconds(2.5);
    device->SimulateReachability(NetworkReachability::NotReachable);
    Application::ReportFocus(false);
    // No frame runs after this, so the return of focus alone must bring the check.
    Application::ReportFocus(true);

    EXPECT_THAT(changes, ElementsAre(true, false));
}

}
}

/*
 * Checks how a countdown text picks its format, joins units and limits its redraws. A presenter
 * whose time is a plain field replaces the real source of time, so a test sets the field, runs the
 * frames and reads the text component. Make has to come before the other helpers, since they work
 * on the timer it stores.
 */
#include "Engine/Text/Text.h"
#include "Game/LevelInfo/SimpleTimerPresenter.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {

/// Shows whatever time the test sets.
class SetTimerPresenter final : public SimpleTextTimerPresenter {
public:
    static void Describe(Type<SetTimerPresenter>& type) { type.Is<SimpleTextTimerPresenter>(); }

    TimeSpan time;

protected:
    TimeSpan DisplayTime() override { return time; }
};

KESTRANE_TYPE(SetTimerPresenter);

namespace {

TimeSpan Time(int days, int hours, int minutes, double seconds) {
    return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
           TimeSpan::FromSeconds(seconds);
}

class SimpleTimerPresenterTest : public ContextTest {
protected:
    // Builds an inactive timer, gives it its first time and only then activates it, so the first
    // enable already sees that time. The extra formats are pasted straight after the combine flag,
    // so they must be empty or begin with a comma.
    Ref<SetTimerPresenter> Make(bool combineFormats, TimeSpan first, std::string_view formats = {}) {
        const std::string name = "Timer" + std::to_string(++_made);
        WriteContent(name + ".template.json", fmt::format(R"({{"components": [{{"type": "Text", "_text": "authored"}},
                         {{"type": "SetTimerPresenter", "_textFormat": "[{{0}}]", "_combineFormats": {}{}}}],
                         "active": false}})",
                                                          combineFormats, formats));
        timer = GetInstantiator().Instantiate(Assets::Load<GameObject>(name))->GetComponent<SetTimerPresenter>();
        timer->time = first;
        timer->GetGameObject()->SetActive(true);
        return timer;
    }

    /// The text once the next refresh has read the time.
    std::string Shown(TimeSpan time) {
        timer->time = time;
        // Just over the one second between refreshes, so one is sure to fall after the new time
        // was set.
        RunSeconds(1.05);
        return Text();
    }

    // Inside this class the plain name Text means this method, so the component type has to be
    // qualified.
    std::string Text() const { return timer->GetComponent<Engine::Text>()->GetText(); }

    Ref<SetTimerPresenter> timer;

private:
    // Numbers the templates, so a second Make in one test writes and loads content of its own.
    int _made = 0;
};

TEST_F(SimpleTimerPresenterTest, TheLargestUnitThatIsNotZeroChoosesThePicture) {
    struct Case {
        TimeSpan time;
        std::string separate;
        std::string combined;
    };
    const std::vector<Case> cases{
        {Time(1, 2, 0, 0), "[01:02:00:00]", "[01:02:00:00]"},
        {Time(0, 1, 0, 5), "[01:00:05]", "[01:00:05]"},
        {Time(0, 0, 59, 59), "[59:59]", "[59:59]"},
        {Time(0, 2, 0, 0), "[02:00:00]", "[02:00:00]"},
        {Time(0, 2, 3, 0), "[02:03:00]", "[02:03:00]"},
        {Time(0, 0, 5, 7), "[05:07]", "[05:07]"},
        {Time(0, 0, 0, 42), "[42]", "[42]"},
        {Time(0, 0, 0, 10), "[10]", "[10]"},
        {Time(0, 0, 0, 9), "[09]", "[09]"},
    };
    for (const bool combine : {false, true}) {
        // Three days match none of the cases, so even the first expectation needs a redraw.
        Make(combine, Time(3, 0, 0, 0));
        for (const Case& test : cases) {
            EXPECT_EQ(Shown(test.time), combine ? test.combined : test.separate) << test.time.ToString();
        }
        GetInstantiator().DisposeGameObject(timer->GetGameObject());
    }
}

TEST_F(SimpleTimerPresenterTest, CombinedPicturesJoinTheUnitsThatAreNotZero) {
    // JSON turns each double backslash into a single one, which makes the letter after it literal:
    // "hh\h" shows three hours as 03h.
    constexpr std::string_view formats =
        R"(, "_hoursTimeFormat": "hh\\h", "_minutesTimeFormat": "mm\\m", "_secondsTimeFormat": "ss\\s")";
    for (const bool combine : {false, true}) {
        Make(combine, TimeSpan::Zero(), formats);
        // Minutes are zero in 3 h 0 min 7 s: joined, they are skipped and the seconds stay;
        // separately, the hours alone choose the format.
        EXPECT_EQ(Shown(Time(0, 3, 0, 7)), combine ? "[03h07s]" : "[03h]");
        EXPECT_EQ(Shown(Time(0, 0, 4, 0)), "[04m]");
        GetInstantiator().DisposeGameObject(timer->GetGameObject());
    }
}

TEST_F(SimpleTimerPresenterTest, AZeroTimeAtEnableLeavesTheTextUntilTheTimeChanges) {
    Make(false, TimeSpan::Zero());
    // Long enough for two refreshes, so the authored text stays because the time is still zero and
    // not for want of a refresh.
    RunSeconds(2.1);
    EXPECT_EQ(Text(), "authored");
    EXPECT_EQ(Shown(TimeSpan::FromSeconds(0.5)), "[00]") << "a first time under a second still gets a picture";
}

TEST_F(SimpleTimerPresenterTest, TheTextIsRedrawnAtMostOncePerTimeoutAndAfterAReEnable) {
    Make(false, Time(0, 0, 0, 30));
    EXPECT_EQ(Text(), "[30]");
    timer->time = Time(0, 0, 0, 29);
    RunSeconds(0.5);
    EXPECT_EQ(Text(), "[30]");
    // Together with the 0.5 above this makes 1.05 seconds, which passes the timeout once.
    RunSeconds(0.55);
    EXPECT_EQ(Text(), "[29]");

    // The time is still 29, so the text returns because of the enable and not because of a change.
    timer->SetEnabled(false);
    timer->GetComponent<Engine::Text>()->SetText("cleared");
    timer->SetEnabled(true);
    EXPECT_EQ(Text(), "[29]");
}

}
}

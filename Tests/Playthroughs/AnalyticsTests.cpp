/*
 * Plays the game through scripted commands and checks the events it writes to its analytics file.
 * A test gives Player a temporary folder, plays, and then has ReadEvents parse the whole file
 * again. After drops the events that earlier steps have already checked, so each count passed to
 * it must equal the number of events before the step in question. Events are compared by name and
 * order, by the order of their keys, and by the identifiers that tie a level and a session
 * together.
 */
#include "Tests/Playthroughs/Player.h"
#include "Tests/Support/EngineTest.h"

#include <fstream>
#include <map>
#include <regex>

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;

// What an event carries as its session while none is running; a real session or level must have a
// different identifier.
constexpr auto NoSession = "00000000-0000-0000-0000-000000000000";

/// One line of the analytics file: the event's name, its parameters' keys in their order, and each value as written.
struct Event {
    std::string name;
    std::vector<std::string> keys;
    std::map<std::string, std::string> values;

    // An absent key gives a visible placeholder, so a failed expectation shows what was wrong. The
    // placeholder is static because a reference to it is returned. Number throws for such a key,
    // as std::stod finds no digits in it.
    const std::string& operator[](const std::string& key) const {
        static const std::string missing = "(missing)";
        const auto found = values.find(key);
        return found != values.end() ? found->second : missing;
    }
    double Number(const std::string& key) const { return std::stod((*this)[key]); }
};

std::vector<Event> ReadEvents(const TemporaryFolder& data) {
    // The raw string needs its own delimiter, because the pattern itself contains a closing
    // parenthesis followed by a quote, which would end a plain one.
    static const std::regex line(R"re(^\{"event":"([^"]*)","parameters":\{(.*)\}\}$)re");
    // A value is either quoted, and may then contain commas, or bare and ends at the next comma.
    // From "a":"x,y","b":2 this takes x,y for a and 2 for b.
    static const std::regex parameter(R"re("([^"]+)":("[^"]*"|[^,"]+))re");
    std::vector<Event> events;
    std::ifstream file(data.Path() / "analytics.jsonl");
    for (std::string text; std::getline(file, text);) {
        std::smatch match;
        // Has to be EXPECT, since ASSERT cannot be used in a function that returns a value. A line
        // that does not match still adds an event, with an empty name, so comparisons of the list
        // fail as well.
        EXPECT_TRUE(std::regex_match(text, match, line)) << "not an event line: " << text;
        Event& event = events.emplace_back(Event{.name = match[1]});
        // Kept in a named string because the regex iterator points into it for as long as the loop
        // runs.
        const std::string parameters = match[2];
        for (auto next = std::sregex_iterator(parameters.begin(), parameters.end(), parameter);
             next != std::sregex_iterator(); ++next) {
            std::string value = (*next)[2];
            if (value.starts_with('"')) {
                value = value.substr(1, value.size() - 2);
            }
            // The keys are listed apart from the values because the map sorts them, and the tests
            // check the order in which they were written.
            event.keys.push_back((*next)[1]);
            event.values[(*next)[1]] = value;
        }
    }
    return events;
}

/// The events after the first `count`, which the launch sent.
std::vector<Event> After(std::vector<Event> events, std::size_t count) {
    // Limited to the size, so that a file with fewer events than expected gives an empty list and
    // a failed expectation, not an erase past the end.
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(std::min(count, events.size())));
    return events;
}

// The first level: fifteen moves, fifteen red and fifteen yellow chips to collect, and a first move that its lesson
// picks.
const std::vector<std::string> EnterTheFirstLevel{"wait rooms", "enter 0"};
constexpr auto LessonMove = "chain 2,3 3,3";

TEST(AnalyticsPlaythrough, ALaunchReportsTheDeviceAndPlaySessionsEndOnIdleAndComeBackOnATouchOrTheFocus) {
    const TemporaryFolder data;
    {
        // The scope ends this player before another opens the same folder, which is how the test
        // restarts the game.
        Player play(data);
        play("wait rooms");
        const std::vector<Event> launch = ReadEvents(data);
        ASSERT_THAT(launch, ElementsAre(Field(&Event::name, "ce_app_launch"), Field(&Event::name, "ce_session_start")));
        EXPECT_THAT(launch[0].keys, ElementsAre("internet_mode", "time_zone", "version", "diagonal", "UDID", "country",
                                                "session_unique_id"));
        EXPECT_EQ(launch[0]["session_unique_id"], NoSession) << "no session runs yet when the game wakes";
        EXPECT_THAT(launch[0]["time_zone"], testing::MatchesRegex("-?[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
        EXPECT_GT(launch[0].Number("diagonal"), 0);
        EXPECT_THAT(launch[1].keys,
                    ElementsAre("level", "sessions", "session_unique_id", "SoftCurrency", "HardCurrency", "Moves"));
        EXPECT_EQ(launch[1]["level"], "00-Kitchen");
        EXPECT_EQ(launch[1]["sessions"], "1");
        EXPECT_EQ(launch[1]["SoftCurrency"], "100");
        const std::string session = launch[1]["session_unique_id"];
        EXPECT_NE(session, NoSession);

        // A minute without a touch ends the session; the next touch starts another.
        play("wait 59");
        EXPECT_EQ(ReadEvents(data).size(), 2U) << "the session should not end before its idle time";
        // Together with the 59 seconds before, this passes the limit of 60, and the duration below
        // is checked to within one second of it.
        play("wait 2");
        const std::vector<Event> idle = After(ReadEvents(data), 2);
        ASSERT_THAT(idle, ElementsAre(Field(&Event::name, "ce_session_ends")));
        EXPECT_THAT(idle[0].keys, ElementsAre("level", "sessions", "session_unique_id", "SoftCurrency", "HardCurrency",
                                              "Moves", "duration"));
        EXPECT_EQ(idle[0]["session_unique_id"], session);
        EXPECT_EQ(idle[0]["sessions"], "1");
        EXPECT_NEAR(idle[0].Number("duration"), 60, 1);

        // Losing the focus after the end ends nothing more; regaining it starts a session at once.
        play.Play({"focus off", "wait 1", "focus on", "wait 0.2"});
        // Skips the two launch events and the session's end. A second end caused by losing the
        // focus would show up here and fail the match.
        const std::vector<Event> refocused = After(ReadEvents(data), 3);
        ASSERT_THAT(refocused, ElementsAre(Field(&Event::name, "ce_session_start")));
        EXPECT_EQ(refocused[0]["sessions"], "2");
        EXPECT_NE(refocused[0]["session_unique_id"], session);

        play.Play({"wait 61", "press 270 230", "release", "wait 0.2"});
        // Four events are known by now: the launch, a start, an end and a start. The 61 idle
        // seconds end the second session and the press opens the third.
        const std::vector<Event> touched = After(ReadEvents(data), 4);
        ASSERT_THAT(touched,
                    ElementsAre(Field(&Event::name, "ce_session_ends"), Field(&Event::name, "ce_session_start")));
        EXPECT_EQ(touched[0]["session_unique_id"], refocused[0]["session_unique_id"]);
        EXPECT_EQ(touched[1]["sessions"], "3") << "a touch after the end starts the next session";
    }
    Player play(data);
    play("wait rooms");
    const std::vector<Event> restarted = ReadEvents(data);
    // Both launches write to the same file, and its first event is the first launch, so the search
    // begins after it. Searching by name makes it unimportant whether closing the game added
    // events of its own.
    const auto launch = std::ranges::find(restarted.begin() + 1, restarted.end(), "ce_app_launch", &Event::name);
    // Also covers a launch that was not found, where the distance is 0, and so guards the access
    // to launch[1].
    ASSERT_GE(std::distance(launch, restarted.end()), 2) << "a second launch should start a session";
    EXPECT_EQ(launch[1].name, "ce_session_start");
    EXPECT_EQ(launch[1]["sessions"], "4") << "the count of sessions should survive a restart";
    EXPECT_EQ((*launch)["UDID"], restarted[0]["UDID"]) << "the device's identifier is the installation's";
}

TEST(AnalyticsPlaythrough, AWonLevelReportsItsStartAndItsEndWithOneLevelIdAndTheSessionsId) {
    const TemporaryFolder data;
    Player play(data);
    play.Play(EnterTheFirstLevel);
    play("autoplay");
    play("wait 1");
    const std::string state = play("state");
    const std::vector<Event> events = ReadEvents(data);
    // Guards the access to events[1], the session's start, whose identifier the level's events
    // must repeat.
    ASSERT_GE(events.size(), 2U);
    const std::string session = events[1]["session_unique_id"];
    const std::vector<Event> level = After(events, 2);
    ASSERT_THAT(level, ElementsAre(Field(&Event::name, "ce_level_start"), Field(&Event::name, "ce_level_end")));

    EXPECT_THAT(level[0].keys, ElementsAre("level", "Match3_level_unique_id", "session_unique_id", "level_chain"));
    EXPECT_EQ(level[0]["level"], "00-Kitchen");
    EXPECT_EQ(level[0]["level_chain"], "Main");
    EXPECT_EQ(level[0]["session_unique_id"], session);
    EXPECT_NE(level[0]["Match3_level_unique_id"], NoSession);

    EXPECT_THAT(level[1].keys, ElementsAre("level", "session_unique_id", "ab_test_group_id", "moves_left",
                                           "Match3_level_unique_id", "result", "goal_0", "goal_1", "tries"));
    EXPECT_EQ(level[1]["result"], "0") << "a win";
    EXPECT_EQ(level[1]["ab_test_group_id"], "Default");
    EXPECT_EQ(level[1]["Match3_level_unique_id"], level[0]["Match3_level_unique_id"]);
    EXPECT_EQ(level[1]["session_unique_id"], session);
    // A goal's progress is 100 when it is met; a lost level reports less.
    EXPECT_EQ(level[1].Number("goal_0"), 100);
    EXPECT_EQ(level[1].Number("goal_1"), 100);
    // The number of moves that autoplay leaves is not fixed here, so it is compared with the
    // game's own state. The comma in the pattern keeps a 1 from matching a 12.
    EXPECT_THAT(state, testing::HasSubstr(fmt::format(R"("movesLeft":{},)", level[1]["moves_left"])));
}

TEST(AnalyticsPlaythrough, ALostLevelReportsTheOutOfMovesChoiceAndThenTheLoss) {
    const TemporaryFolder data;
    Player play(data);
    play.Play(EnterTheFirstLevel);
    // The lesson's move has to be made first, and the board has to come to rest after it, before
    // the level can be lost.
    play(LessonMove);
    play("wait board");
    play.LoseTheLevel({"Red", "Yellow"});
    play.Play({"wait popup OutOfMovesPopup", "tap GiveUp", "wait rooms"});

    const std::vector<Event> level = After(ReadEvents(data), 2);
    ASSERT_THAT(level, ElementsAre(Field(&Event::name, "ce_level_start"), Field(&Event::name, "ce_out_of_moves"),
                                   Field(&Event::name, "ce_level_end")));
    EXPECT_THAT(level[1].keys, ElementsAre("decision", "level", "Match3_level_unique_id", "session_unique_id", "goal_0",
                                           "goal_1", "message_number", "coins"));
    // Giving up in the popup is reported as close. The coins are still the 100 that a new game
    // starts with, as nothing was bought.
    EXPECT_EQ(level[1]["decision"], "close");
    EXPECT_EQ(level[1]["message_number"], "1");
    EXPECT_EQ(level[1]["coins"], "100");
    EXPECT_EQ(level[1]["Match3_level_unique_id"], level[0]["Match3_level_unique_id"]);
    EXPECT_EQ(level[2]["result"], "1") << "a loss";
    EXPECT_EQ(level[2]["moves_left"], "0");
    // Nothing is collected between the popup and the end, so both events report the same progress.
    EXPECT_EQ(level[2]["goal_0"], level[1]["goal_0"]);
    EXPECT_LT(level[2].Number("goal_0"), 100);
}

TEST(AnalyticsPlaythrough, LeavingALevelReportsAnExitOnlyOnceAMoveWasMade) {
    struct Case {
        std::vector<std::string> moves;
        std::string result;
        std::string movesLeft;
    };
    // Leaving untouched gives result 4 with all 15 moves left; after the lesson's move it gives 3
    // with 14 left. Each case has a folder of its own and so starts a new game, with two launch
    // events to skip.
    for (const Case& exit : {Case{{}, "4", "15"}, Case{{LessonMove, "wait board"}, "3", "14"}}) {
        const TemporaryFolder data;
        Player play(data);
        play.Play(EnterTheFirstLevel);
        play.Play(exit.moves);
        play.Play({"leave", "wait rooms"});
        const std::vector<Event> level = After(ReadEvents(data), 2);
        ASSERT_THAT(level, ElementsAre(Field(&Event::name, "ce_level_start"), Field(&Event::name, "ce_level_end")))
            << exit.moves.size() << " moves";
        EXPECT_EQ(level[1]["result"], exit.result) << exit.moves.size() << " moves";
        EXPECT_EQ(level[1]["moves_left"], exit.movesLeft) << exit.moves.size() << " moves";
        EXPECT_EQ(level[1]["Match3_level_unique_id"], level[0]["Match3_level_unique_id"]);
    }
}

}
}

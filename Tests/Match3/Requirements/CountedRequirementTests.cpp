/*
 * Checks how a counted goal moves from an announced change to a committed one. A write raises
 * CounterChanging with a handle, and the change stays pending until the last lock on that handle
 * is released, after which it enters the counter and Changed follows. The fixture's listeners and
 * its room write to one log, so a test can compare the exact order of events and room calls. While
 * isHolding is set, the listener locks each handle it gets and stores it in holds.
 */
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/Requirements/CountedRequirement.h"
#include "Tests/Match3/TestRoom.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

using namespace Match3::Runtime;

/// A goal of reaching a count, with nothing else to it.
class CountGoal final : public CountedRequirement {
public:
    // Declared ahead because CreateInstance needs the name, and defined once CountGoal is
    // complete.
    class Instance;

    explicit CountGoal(int required) : _required(required) {}

    int RequiredCount() const override { return _required; }
    std::shared_ptr<Requirement::Instance> CreateInstance(Instantiator& instantiator) override;

private:
    int _required;
};

class CountGoal::Instance final : public CountedRequirement::Instance {
public:
    explicit Instance(std::shared_ptr<CountGoal> goal) : CountedRequirement::Instance(std::move(goal)) {}
};

// Defined below Instance, since make_shared needs the complete type. The instance shares ownership
// of its goal, so the goal must itself be held by a shared pointer.
std::shared_ptr<Requirement::Instance> CountGoal::CreateInstance(Instantiator& instantiator) {
    return instantiator.InstantiateObject(std::make_shared<Instance>(Shared(this)));
}

KESTRANE_TYPE(CountGoal::Instance, CountedRequirement::Instance);

class CountedRequirementTest : public ContextTest {
protected:
    CountedRequirementTest() {
        Bind(Spawn(R"({"name": "Helpers"})"), "RequirementHelpersContainer");
        BindNewComponent<GameControlsSystem>();
        // A room with one part, which writes down what it is asked and repairs the part the first time.
        room = BindNewComponent<TestRoom>();
        room->hasRoom = true;
        room->partsLeft = 1;
        // The room writes to the same string as the goal's listeners, which is what makes the
        // order between "repair" and "reached" visible.
        room->log = &log;
        Bind<IRoomLogic>(Ref<IRoomLogic>(room));
    }

    /// A goal of `required`, whose every event is written to the log.
    std::shared_ptr<CountedRequirement::Instance> MakeGoal(int required) {
        // The requirement is a temporary here and lives on through the pointer its instance holds.
        auto goal = std::static_pointer_cast<CountedRequirement::Instance>(
            std::make_shared<CountGoal>(required)->CreateInstance(GetInstantiator()));
        goal->Reaching += [this](Requirement::Instance&) { log += "reaching "; };
        goal->CounterChanging += [this](int value, const InvocationHandle& handle) {
            log += fmt::format("changing({}) ", value);
            if (isHolding) {
                // The extra lock outlasts the write and keeps the change pending. Locks are stored
                // in order of writing, so their index names the write.
                holds.push_back(handle->Lock());
            }
        };
        goal->Changed += [this](Requirement::ModificationType type) { log += EnumName(type) + " "; };
        goal->Reached += [this](Requirement::Instance&) { log += "reached "; };
        return goal;
    }

    /// Lets go of whatever is still held, and forgets it.
    void ReleaseHolds() {
        // The member is emptied before the first unlock, since an unlock can commit a change and
        // run listeners. Entries that a test has already released are null and are skipped.
        for (const InvocationHandle& hold : std::exchange(holds, {})) {
            if (hold) {
                hold->Unlock();
            }
        }
    }

    Ref<TestRoom> room;
    std::string log;
    bool isHolding = false;
    std::vector<InvocationHandle> holds;
};

// A change is measured from the committed count, not from the pending one. Writing 1 twice from 0
// with both held gives two changes of +1, so 2 are pending and a goal of 2 is already reaching.
TEST_F(CountedRequirementTest, AnnouncedChangesCommitAsTheirLastHoldsAreReleased) {
    enum class Do { Write, WriteHeld, SetReached, Release };
    struct Step {
        Do action;
        int value;  // The count written, or the hold released.
        std::string log;
        int counter;
        int pending;
        bool isReaching;
    };
    struct Case {
        std::string name;
        int required;
        std::vector<Step> steps;
        bool isReached;
    };
    // In the cheat's row, 1 is pending when SetReached writes 3, which makes 4 pending. Releasing
    // the second hold commits 3 and reaches the goal, and releasing the first brings the counter
    // to 4, past what is required.
    const Case cases[] = {
        {"an unheld write commits inside the write", 2, {{Do::Write, 1, "changing(1) Changed ", 1, 0, false}}, false},
        {"an unheld write that reaches it",
         2,
         {{Do::Write, 2, "reaching changing(2) Changed repair reached next ", 2, 0, false}},
         true},
        {"the committed count again raises nothing, even with a change pending",
         2,
         {{Do::WriteHeld, 1, "changing(1) ", 0, 1, false}, {Do::Write, 0, "", 0, 1, false}},
         false},
        {"two increments in flight land one by one",
         2,
         {{Do::WriteHeld, 1, "changing(1) ", 0, 1, false},
          {Do::WriteHeld, 1, "reaching changing(1) ", 0, 2, true},
          {Do::Release, 0, "Changed ", 1, 1, true},
          {Do::Release, 1, "Changed repair reached next ", 2, 0, false}},
         true},
        {"steps land in the order of their releases",
         5,
         {{Do::WriteHeld, 1, "changing(1) ", 0, 1, false},
          {Do::WriteHeld, 3, "changing(3) ", 0, 4, false},
          {Do::Release, 1, "Changed ", 3, 1, false},
          {Do::Release, 0, "Changed ", 4, 0, false}},
         false},
        {"the cheat is an ordinary write, holds and a second repair included",
         3,
         {{Do::WriteHeld, 1, "changing(1) ", 0, 1, false},
          {Do::SetReached, 0, "reaching changing(3) ", 0, 4, true},
          {Do::Release, 1, "Changed repair reached next ", 3, 1, false},
          {Do::Release, 0, "Changed repair ", 4, 0, false}},
         true},
        {"a step down",
         4,
         {{Do::Write, 3, "changing(3) Changed ", 3, 0, false}, {Do::Write, 1, "changing(1) Changed ", 1, 0, false}},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A case that reaches its goal uses up the part, so it is put back for the next one.
        room->partsLeft = 1;
        const auto goal = MakeGoal(test.required);
        for (const Step& step : test.steps) {
            log.clear();
            // SetReached is held as well, which shows that the cheat waits for its holds like a
            // plain write.
            isHolding = step.action != Do::Write;
            if (step.action == Do::SetReached) {
                goal->SetReached();
            } else if (step.action == Do::Release) {
                // Leaves null in the slot and does not erase it, so later indexes still fit and
                // ReleaseHolds does not unlock it twice.
                std::exchange(holds[step.value], nullptr)->Unlock();
            } else {
                goal->SetCounter(step.value);
            }
            EXPECT_EQ(log, step.log);
            EXPECT_EQ(goal->Counter(), step.counter);
            EXPECT_EQ(goal->CounterChangeDiff(), step.pending);
            EXPECT_EQ(goal->IsStable(), step.pending == 0);
            EXPECT_EQ(goal->IsReaching(), step.isReaching);
        }
        EXPECT_EQ(goal->IsReached(), test.isReached);
        // Some cases end with a change still held. Clearing the list also makes the next case's
        // indexes start at 0.
        ReleaseHolds();
    }
}

TEST_F(CountedRequirementTest, AListenerThatThrowsLeavesNoHoldBehind) {
    const auto goal = MakeGoal(2);
    // Added after the listener from MakeGoal, which therefore still logs the change before this
    // one throws.
    goal->CounterChanging += [](int, const InvocationHandle&) { throw InvalidOperationError("listener"); };
    EXPECT_THROW(goal->SetCounter(1), InvalidOperationError);
    // The exception reaches the caller, yet the write's own hold is released on the way out, so
    // the change commits and nothing stays pending.
    EXPECT_EQ(goal->Counter(), 1);
    EXPECT_EQ(goal->CounterChangeDiff(), 0);
    EXPECT_EQ(log, "changing(1) Changed ");
}

TEST_F(CountedRequirementTest, TheProgressCountsPendingChangesAndItsPercentageRoundsHalvesToEven) {
    struct Case {
        int required;
        int committed;
        int pending;
        float progress;
        float percentage;
    };
    for (const Case& test :
         {Case{3, 1, 0, 1.0F / 3, 33.3F}, Case{3, 1, 1, 2.0F / 3, 66.7F}, Case{16, 1, 0, 0.0625F, 6.2F},
          Case{16, 5, 0, 0.3125F, 31.2F}, Case{16, 3, 0, 0.1875F, 18.8F}, Case{4, 3, 2, 1, 100}, Case{4, 0, 0, 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} and {} pending of {}", test.committed, test.pending, test.required));
        const auto goal = MakeGoal(test.required);
        // Written with holding off, so it commits at once and the next write is the one left
        // pending.
        goal->SetCounter(test.committed);
        isHolding = true;
        if (test.pending > 0) {
            // SetCounter takes a target and not a step, so the committed part is added in.
            goal->SetCounter(test.committed + test.pending);
        }
        isHolding = false;
        EXPECT_FLOAT_EQ(goal->NormalizedProgress(), test.progress);
        EXPECT_FLOAT_EQ(goal->ProgressPercentage(), test.percentage);
        ReleaseHolds();
    }
}

}
}

/*
 * Raises the level events of a LevelFailureSystem by hand and checks the attempt number that a
 * LevelAttemptsCounter reports and saves. The failure system and the save group are bound before
 * the counter is created. The saved count is one less than the reported attempt, and a win is
 * saved as a flag that the next start acts on.
 */
#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Synchronization/SerializationState.h"
#include "Game/Match3Services/LevelAttemptsCounter.h"
#include "Match3/LevelCompletion/LevelFailureSystem.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class LevelAttemptsCounterTest : public ContextTest {
protected:
    LevelAttemptsCounterTest() {
        failures = Spawn(R"({"active": false, "components": [{"type": "LevelFailureSystem"}]})")
                       ->GetComponent<LevelFailureSystem>();
        Bind(failures);
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>());
        counter = BindNewComponent<LevelAttemptsCounter>();
    }

    std::string Saved() const {
        SerializationState state;
        counter->Sync(state);
        return JsonNodeSerializer().Serialize(state.Root());
    }

    Ref<LevelFailureSystem> failures;
    Ref<LevelAttemptsCounter> counter;
};

TEST_F(LevelAttemptsCounterTest, FailuresCountUpUntilTheFirstStartAfterAWin) {
    std::vector<int> attempts{counter->CurrentAttempt()};
    for (Event<>* event : {&failures->LevelStarted, &failures->LevelFailed, &failures->LevelStarted,
                           &failures->LevelFailed, &failures->LevelStarted}) {
        event->Raise();
        attempts.push_back(counter->CurrentAttempt());
    }
    // The first entry is read before any event. A start leaves the number alone and a failure adds
    // one, so two failures give attempt 3 and a saved count of 2.
    EXPECT_THAT(attempts, testing::ElementsAre(1, 1, 2, 2, 3, 3));
    EXPECT_EQ(Saved(), R"({"CurrentAttempt":2,"LevelWasCompleted":false})");

    failures->LevelSucceeded.Raise();
    EXPECT_EQ(counter->CurrentAttempt(), 3) << "the won attempt keeps its number until the next start";
    failures->LevelStarted.Raise();
    EXPECT_EQ(counter->CurrentAttempt(), 1);
    // A count of 0 is left out of the save, while the win flag is written even when false.
    EXPECT_EQ(Saved(), R"({"LevelWasCompleted":false})");
}

TEST_F(LevelAttemptsCounterTest, TheCountAndTheWinComeBackFromTheSave) {
    const auto node =
        std::dynamic_pointer_cast<DictionaryNode>(JsonNodeSerializer().Deserialize(R"({"LevelWasCompleted":true})"));
    DeserializationState state(node);
    counter->Sync(state);
    EXPECT_EQ(counter->CurrentAttempt(), 1) << "a missing count is 0";
    // The failure comes before any start, so the loaded win must not swallow it: 1 becomes 2, and
    // the start then returns it to 1.
    failures->LevelFailed.Raise();
    EXPECT_EQ(counter->CurrentAttempt(), 2);
    failures->LevelStarted.Raise();
    EXPECT_EQ(counter->CurrentAttempt(), 1) << "the saved win resets the count at the next start";
}

}
}

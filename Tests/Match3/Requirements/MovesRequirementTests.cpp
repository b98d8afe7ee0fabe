/*
 * Checks what a move limit reports when a move is made and when extra moves reach the inventory.
 * MakeLimit sets up a fresh board, inventory and limit and logs the limit's events. Each case then
 * spends some moves, triggers one change and compares the log with the moves left. The context is
 * disposed after each case, because MakeLimit binds the same types again.
 */
#include "Core/Debug/CheatPanel.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Match3/LevelCompletion/LevelFailureSystem.h"
#include "Match3/Moves/MovesSystem.h"
#include "Match3/Requirements/MovesRequirement.h"
#include "Tests/Match3/TestRoom.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using namespace Match3::Runtime;

/// A limit of ten moves, with the moves item of the inventory beside it.
class MovesRequirementTest : public ContextTest {
protected:
    // The assets are written once per test, and each MakeLimit call loads them by path.
    MovesRequirementTest() {
        WriteContent("Test/Moves.assets.json", R"({
            "Limit": {"type": "MovesRequirement", "id": "test.moves.limit", "_requiredTurns": 10},
            "Item": {"type": "CountedItem", "id": "test.moves.item", "_id": "moves", "_maxCount": 100}})");
    }

    /// In a context of its own: a limit counts every move of the board that it was made on.
    std::shared_ptr<MovesRequirement::Instance> MakeLimit() {
        Bind(Spawn(R"({"name": "Helpers"})"), "RequirementHelpersContainer");
        BindNewComponent<GameControlsSystem>();
        Bind<IRoomLogic>(Ref<IRoomLogic>(BindNewComponent<TestRoom>()));
        // Asleep: only their events and calls are used.
        const Ref<GameObject> board = Spawn(R"({"active": false, "components": [{"type": "LevelFailureSystem"},
            {"type": "MovesSystem"}, {"type": "CheatPanel"}, {"type": "SaveGroup"}]})");
        // These parts are bound before the limit is created, since its creation resolves what it
        // needs from the context.
        Bind(board->GetComponent<LevelFailureSystem>());
        moves = Bind(board->GetComponent<MovesSystem>());
        Bind(board->GetComponent<CheatPanel>());
        Bind(board->GetComponent<SaveGroup>());
        const auto item = Bind(Assets::Load<CountedItem>("Test/Moves#Item"), "Moves");
        // The inventory entry of the same item the limit deals with, so a test can hand out moves
        // through it.
        inventory = BindNewComponent<CountedItemInstanceContainer>()->GetInstance(item);
        auto limit = std::static_pointer_cast<MovesRequirement::Instance>(
            Assets::Load<MovesRequirement>("Test/Moves#Limit")->CreateInstance(GetInstantiator()));
        limit->Reaching += [this](Requirement::Instance&) { log += "reaching "; };
        limit->Changed += [this](Requirement::ModificationType type) { log += EnumName(type) + " "; };
        return limit;
    }

    // Replaced by each MakeLimit call, as is inventory, so both belong to the latest limit.
    Ref<MovesSystem> moves;
    std::shared_ptr<CountedItem::Instance> inventory;
    std::string log;
};

TEST_F(MovesRequirementTest, EachChangeSaysWhatItMeansForTheLevel) {
    struct Case {
        std::string name;
        int spent;
        int received;  // Moves that arrive in the inventory; none means one move made.
        std::string log;
        int remaining;
    };
    // Remaining is 10 minus the moves spent, and received moves lower the spent count: 10 spent
    // and 5 received leave 5. A change that ends at or below zero says LevelFailed even if moves
    // were given: 12 spent and 1 received leave -1. Reaching is logged on arriving at the limit,
    // not on going further past it.
    const Case cases[] = {
        {"the ninth move", 8, 0, "Changed ", 1},
        {"the tenth move", 9, 0, "reaching LevelFailed ", 0},
        {"a move past the limit", 10, 0, "LevelFailed ", -1},
        {"five moves bought with all spent", 10, 5, "Refilled ", 5},
        {"two moves given with three spent", 3, 2, "Refilled ", 9},
        {"a move given that leaves the limit passed", 12, 1, "LevelFailed ", -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto limit = MakeLimit();
        limit->SetCounter(test.spent);
        // Spending moves raises events too, and these are dropped so that the log holds the tested
        // change alone.
        log.clear();
        if (test.received > 0) {
            inventory->Receive(test.received);
        } else {
            // One raise stands for one move made, so 9 spent becomes 10.
            moves->MoveSucceed.Raise();
        }
        EXPECT_EQ(log, test.log);
        EXPECT_EQ(limit->RemainingMoves(), test.remaining);
        EXPECT_EQ(inventory->Count(), 0) << "moves that arrive go to the level";
        DisposeContext();
    }
}

}
}

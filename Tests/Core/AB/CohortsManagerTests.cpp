/*
 * Checks how a player is assigned to a cohort: by a weighted draw, from the save of an earlier
 * run, or by a tester's choice. Every launch builds the saves, the cheat panel and the manager
 * anew, so only what was saved passes from one launch to the next.
 */
#include "Core/AB/CohortsManager.h"
#include "Engine/Randomness/Random.h"
#include "Tests/Core/Saves/SavingTest.h"
#include "Tests/Support/ScriptedGui.h"

namespace Kestrane::Tests {
namespace {

class CohortsManagerTest : public SavingTest {
protected:
    std::string LaunchAndAsk(std::uint32_t seed, const std::string& pressed = {}) {
        WriteContent("Cohorts.assets.json", R"({"A": {"type": "UserCohort", "id": "a"},
            "B": {"type": "UserCohort", "id": "b", "_weight": 3}, "C": {"type": "UserCohort", "id": "c"}})");
        StartSaves();
        Bind(Spawn(R"({"active": false, "components": [{"type": "CheatPanel"}]})")->GetComponent<CheatPanel>());
        const Ref<SaveGroup> group = AddGroup();
        const auto manager = Instantiate<CohortsManager>(
            R"({"components": [{"type": "CohortsManager", "_cohorts": ["Cohorts#A", "Cohorts#B", "Cohorts#C"]}]})");
        group->SetEnabled(true);
        // Seeded just before the manager is asked, so that nothing in the setup uses up the first
        // draw.
        Random::Seed(seed);
        ScriptedGui::Install().presses = {pressed};
        manager->DrawCheats({}, {});
        // Read before Restart ends the run that the manager belongs to.
        std::string name = manager->GetUserCohort()->Name();
        Restart();
        return name;
    }

    /// A seed whose first draw of five lands just below `sum`.
    static std::uint32_t SeedDrawing(float sum) {
        // Leaves the generator advanced by one draw, which does no harm because LaunchAndAsk seeds
        // it again.
        for (std::uint32_t seed = 0;; ++seed) {
            Random::Seed(seed);
            if (const float drawn = Random::Range(0.0F, 5.0F); drawn < sum && drawn > sum - 0.5F) {
                return seed;
            }
        }
    }
};

TEST_F(CohortsManagerTest, TheDrawWalksTheLightestFirstAndIsKeptBetweenRuns) {
    // The weights are 1, 1 and 3, so from the lightest up A covers 0 to 1, C 1 to 2 and B 2 to 5.
    // Draws just below 1, 2 and 2.5 therefore give A, C and B. The unknown saved cohort forces a
    // new draw each time.
    for (const auto& [sum, expected] : {std::pair(1.0F, "A"), {2.0F, "C"}, {2.5F, "B"}}) {
        WriteSave("global.json", R"({"CohortsManager":{"Cohort":"retired"}})");
        EXPECT_EQ(LaunchAndAsk(SeedDrawing(sum)), expected);
    }
    // This seed would draw A, so B can only come from the save of the previous launch.
    EXPECT_EQ(LaunchAndAsk(SeedDrawing(1)), "B");
}

TEST_F(CohortsManagerTest, ATesterCanPickAnotherCohort) {
    // The draw alone would give A, which shows that C comes from the button.
    EXPECT_EQ(LaunchAndAsk(SeedDrawing(1), "C"), "C");
}

}
}

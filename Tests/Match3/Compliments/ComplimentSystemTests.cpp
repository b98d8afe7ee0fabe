/*
 * Checks which compliment a score earns from a map of thresholds. The compliments are inactive
 * objects that merely serve as distinct identities to compare.
 */
#include "Match3/Compliments/ComplimentPresenter.h"
#include "Match3/Compliments/ComplimentSystem.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

using namespace Match3::Runtime;

class ComplimentSystemTest : public ContextTest {
protected:
    /// A compliment that is never shown, only chosen.
    Ref<IComplimentItem> MakeCompliment() {
        return Spawn(R"({"active": false, "components": [{"type": "ComplimentPresenter"}]})")
            ->GetComponent<ComplimentPresenter>();
    }
};

TEST_F(ComplimentSystemTest, AScoreTakesTheHighestThresholdItReachesAndNothingBelowTheFirst) {
    const Ref<IComplimentItem> good = MakeCompliment();
    const Ref<IComplimentItem> great = MakeCompliment();
    const Ref<IComplimentItem> amazing = MakeCompliment();
    ComplimentSystem::PresentersMap map;
    map._presentersCollection = {{5, {good}}, {8, {great}}, {12, {amazing}}};

    // The thresholds are 5, 8 and 12. A score of 4 is below the first and gets nothing, 9 lies
    // between 8 and 12 and gets the compliment of 8, exactly 12 already counts, and 20 stays with
    // the last.
    const std::vector<std::tuple<int, bool, Ref<IComplimentItem>>> cases{
        {4, false, nullptr}, {5, true, good}, {9, true, great}, {12, true, amazing}, {20, true, amazing}};
    for (const auto& [score, isEnough, chosen] : cases) {
        SCOPED_TRACE(fmt::format("score {}", score));
        EXPECT_EQ(map.HasEnoughScore(score), isEnough);
        EXPECT_EQ(map.GetItem(score), chosen);
    }
    // An empty map has no threshold to reach, so even a high score is not enough.
    EXPECT_FALSE(ComplimentSystem::PresentersMap().HasEnoughScore(100)) << "no compliments at all";
}

}
}

/*
 * Counts a number from one value to another over frames and checks the values shown and how often
 * completion is called.
 */
#include "Core/Tweening/CounterTweener.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

class CounterHolder final : public Component {
public:
    static void Describe(Type<CounterHolder>& type) { type.Is<Component>().Field("counter", &CounterHolder::counter); }

    CounterTweener counter;
};
KESTRANE_TYPE(CounterHolder);

using CounterTweenerTest = EngineTest;

TEST_F(CounterTweenerTest, OnlyALargeEasedChangeTakesTimeAndACountBegunOnCompletionCanBeStopped) {
    CounterTweener& counter = Spawn(R"({"components": [{"type": "CounterHolder", "counter": {"_easing": "OutQuad"}}]})")
                                  ->GetComponent<CounterHolder>()
                                  ->counter;
    float shown = 0;
    int completions = 0;
    const Action<float> show = [&](float value) { shown = value; };
    const Action<> complete = [&] { ++completions; };

    CounterTweener().Start(0, 100, show, complete);
    EXPECT_EQ(shown, 100);
    counter.Start(5, 6, show, complete);
    EXPECT_EQ(shown, 6);

    // This change, 2147483648, does not fit a 32-bit int. The next start replaces the count, whose
    // completion is then never called.
    counter.Start(std::numeric_limits<int>::min(), 0, show, complete);
    counter.Start(0, 8, show, [&] { counter.Start(8, 0, show, complete); });
    RunFrames(30);
    // Halfway through, OutQuad gives 1 - 0.5 * 0.5 = 0.75, and 8 * 0.75 = 6.
    EXPECT_NEAR(shown, 6, 1e-3);
    RunFrames(30);
    // The count to 8 has ended and begun the way back to 0; stopping that one leaves 8 on show and
    // skips its completion.
    counter.Stop();
    RunSeconds(2);
    EXPECT_EQ(shown, 8);
    EXPECT_EQ(completions, 2);
}

}
}

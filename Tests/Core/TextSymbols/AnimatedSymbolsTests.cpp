/*
 * Reveals short texts symbol by symbol and checks the creator's state and symbols as simulated
 * time passes. The fixture spawns a creator with a letter template; each test starts a reveal as a
 * routine on it and runs frames to move it on.
 */
#include "Core/TextSymbols/AnimatedSymbolsCreator.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class AnimatedSymbolsTest : public ContextTest {
protected:
    using Phase = AnimatedSymbolsCreator::AnimationState;

    AnimatedSymbolsTest() {
        // The creator below names this template, so the content is written first. A symbol's own
        // move takes 0.4 s, the number the timings in the tests rest on.
        WriteContent(
            "Letter.template.json",
            R"({"rect": {}, "components": [{"type": "Text"}, {"type": "AnimatedSymbol", "_richTextComponent": "."},
            {"type": "AnimatedSymbolCurveController", "_showData": {"IsActive": true, "Position": {"Y": 8}, "PositioningProcess": "Linear", "Duration": 0.4}}]})");
        creator = Instantiate<AnimatedSymbolsCreator>(R"({"rect": {"size": [900, 100]}, "components": [{"type": "Text"},
            {"type": "AnimatedSymbolsCreator", "_symbolTemplate": "Letter", "_skipWhitespaces": true}]})");
    }

    std::vector<Ref<AnimatedSymbol>> Symbols() const { return creator->GetComponentsInChildren<AnimatedSymbol>(); }

    Ref<AnimatedSymbolsCreator> creator;
};

TEST_F(AnimatedSymbolsTest, SymbolsComeOneAfterAnotherWithinTheDurationAndGoAgain) {
    creator->StartRoutine(creator->Show(1, "Hä o"));
    RunSeconds(0.5);
    const auto symbols = Symbols();
    ASSERT_EQ(symbols.size(), 3);
    EXPECT_EQ(symbols[1]->Name(), "ä");
    EXPECT_EQ(symbols[0]->RelativeValue(), 0);
    EXPECT_EQ(symbols[2]->RelativeValue(), 1);
    EXPECT_EQ(symbols[0]->GetTransform()->LocalPosition().y, 8);
    // With the last 0.4 s move ending at 1 s, three symbols start at 0, 0.3 and 0.6 s; at 0.5 s
    // the second is 0.2 / 0.4 through, so y is about 4 of 8.
    EXPECT_NEAR(symbols[1]->GetTransform()->LocalPosition().y, 4, 1);
    RunSeconds(0.45);
    EXPECT_EQ(creator->GetState(), Phase::InProgress);
    RunSeconds(0.2);
    EXPECT_EQ(creator->GetState(), Phase::Idle);

    // Hiding takes effect as the routine starts, with no frame run.
    creator->StartRoutine(creator->Hide());
    EXPECT_EQ(creator->GetState(), Phase::Hidden);
    EXPECT_TRUE(Symbols().empty());
}

TEST_F(AnimatedSymbolsTest, AResetGivesUpTheRevealUnderWayAndALaterRevealOwnsTheState) {
    creator->StartRoutine(creator->Show(0.5F, "Hi"));
    creator->ResetState();
    RunSeconds(1);
    EXPECT_EQ(creator->GetState(), Phase::Hidden);
    EXPECT_TRUE(Symbols().empty());

    creator->StartRoutine(creator->Show(0.5F, "Hi"));
    RunFrames(2);
    creator->ResetState();
    creator->StartRoutine(creator->Show(1, "Hey"));
    // 0.7 s is past the first reveal's 0.5 s but short of the second's 1 s.
    RunSeconds(0.7);
    EXPECT_EQ(creator->GetState(), Phase::InProgress) << "the first reveal's end is not the second's";
    RunSeconds(0.5);
    EXPECT_EQ(creator->GetState(), Phase::Idle);
    EXPECT_EQ(Symbols().size(), 3);
}

TEST_F(AnimatedSymbolsTest, TheStateMovesOnForABlankTextOrTooShortATime) {
    // The blank has no symbol left once whitespace is skipped, and 0.1 s cannot hold the 0.4 s
    // move of "A"; only the latter logs an error.
    for (const char* text : {" ", "A"}) {
        creator->ResetState();
        creator->StartRoutine(creator->Show(0.1F, text));
        RunFrames(2);
        EXPECT_EQ(creator->GetState(), Phase::Idle);
    }
    EXPECT_EQ(Symbols().at(0)->RelativeValue(), 0);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Whole text show duration should be bigger than single symbol show duration"));
}

}
}

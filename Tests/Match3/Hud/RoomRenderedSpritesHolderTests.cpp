/*
 * Checks that a holder of room pictures and names returns the entry at an index, and that an index
 * outside the list asked for gives an empty result and one logged error.
 */
#include "Engine/Rendering/Sprite.h"
#include "Match3/Hud/RoomRenderedSpritesHolder.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using Match3::Runtime::RoomRenderedSpritesHolder;
using testing::ElementsAre;

class RoomRenderedSpritesHolderTest : public ContextTest {};

TEST_F(RoomRenderedSpritesHolderTest, AnIndexPastEitherListLogsAndGivesNothing) {
    // Two pictures, but only the first room has a name.
    const auto holder = MakeAsset<RoomRenderedSpritesHolder>("Test/Rooms", R"({"type": "RoomRenderedSpritesHolder",
        "id": "test.rooms", "_roomSprites": ["Art/Board/CellLight", "Art/Board/CellHighlight"],
        "_roomName": ["Kitchen"]})");
    const auto light = Assets::Load<Sprite>("Art/Board/CellLight");
    const auto highlight = Assets::Load<Sprite>("Art/Board/CellHighlight");
    EXPECT_EQ(holder->GetSprite(0), light);
    EXPECT_EQ(holder->GetSprite(1), highlight);
    EXPECT_EQ(holder->GetName(0), "Kitchen");
    EXPECT_TRUE(TakeErrors().empty());

    struct Case {
        const char* call;
        int id;
    };
    // The two lists differ in length: 1 is a good index for a sprite but past the end for a name,
    // so each getter has to measure its own list.
    for (const Case& test : {Case{"sprite", 2}, {"sprite", -1}, {"name", 1}, {"name", -1}}) {
        const std::string call = test.call;
        if (call == "name") {
            EXPECT_EQ(holder->GetName(test.id), "") << test.id;
        } else {
            EXPECT_FALSE(holder->GetSprite(test.id)) << test.id;
        }
        // Taking the errors also clears them, so each call has to log exactly one message of its
        // own.
        EXPECT_THAT(TakeErrors(), ElementsAre("incorrect id")) << call << " " << test.id;
    }
}

}
}

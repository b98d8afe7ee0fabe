/*
 * Checks the eight directions against their offsets, their turns and the snapping of a free vector
 * to an axis.
 */
#include "Match3/Directions/Direction.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using enum Direction;
using Turns = DirectionExtensions;

TEST(DirectionTest, TurnsAgreeWithTheOffsetsAllRoundTheRing) {
    // Listed clockwise, so the next entry is a turn of 45 degrees and the modulo joins UpLeft back
    // to Up.
    const std::vector ring{Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft};
    EXPECT_EQ(Turns::GetOffset(Up), Vector2Int(0, 1));
    EXPECT_EQ(Turns::GetOffset(UpRight), Vector2Int(1, 1));
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Direction direction = ring[i];
        SCOPED_TRACE(EnumName(direction));
        const Vector2Int offset = Turns::GetOffset(direction);
        EXPECT_EQ(Turns::GetDirection(offset), direction);
        EXPECT_EQ(Turns::Rotate45CW(direction), ring[(i + 1) % ring.size()]);
        EXPECT_EQ(Turns::Rotate45CCW(ring[(i + 1) % ring.size()]), direction);
        // A clockwise quarter turn takes (x, y) to (y, -x): Up, (0, 1), becomes (1, 0), which is
        // Right.
        EXPECT_EQ(Turns::GetOffset(Turns::Rotate90CW(direction)), Vector2Int(offset.y, -offset.x));
        EXPECT_EQ(Turns::GetOffset(Turns::Rotate90CCW(direction)), Vector2Int(-offset.y, offset.x));
        EXPECT_EQ(Turns::GetOffset(Turns::GetMirrored(direction)), -offset);
    }
    EXPECT_THAT(Turns::GetRotate90CCWEnumerable(UpLeft), testing::ElementsAre(UpLeft, DownLeft, DownRight, UpRight));
    EXPECT_THAT(Turns::GetRotate90CWEnumerable(None), testing::ElementsAre(None));
}

TEST(DirectionTest, WhatIsNoDirectionIsRefused) {
    EXPECT_THROW(Turns::GetDirection({0, 0}), ArgumentError);
    EXPECT_THROW(Turns::GetDirection({2, 0}), ArgumentError);
    EXPECT_THROW(Turns::GetMirrored(static_cast<Direction>(9)), ArgumentError);
}

TEST(DirectionTest, AVectorSnapsToTheFirstAxisWithinTheAngle) {
    // At 45 degrees two axes fit equally and the earlier of Up, Right, Down, Left wins. The vector
    // (0.2, -1) is about 11.3 degrees off Down, so 10 refuses it and 12 accepts it. A zero vector
    // counts as Up, and a negative angle accepts nothing.
    const std::vector<std::tuple<Vector2, float, Direction>> cases{
        {{1, 1}, 45, Up},       {{1, -1}, 45, Right}, {{-1, 1}, 45, Up}, {{0.2F, -1}, 10, None},
        {{0.2F, -1}, 12, Down}, {{0, 0}, 0, Up},      {{0, 1}, -1, None}};
    for (const auto& [vector, angle, expected] : cases) {
        EXPECT_EQ(Turns::CalculateNearestAxis(vector, angle), expected)
            << vector.x << ", " << vector.y << " within " << angle;
    }
}

}
}

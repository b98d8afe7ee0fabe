/*
 * Checks that things on the board turn with the gravity of a cell: an orientator that is moved
 * from cell to cell, and the bend point of a chip's flight path. Both tests draw a one-row board
 * and compare vectors, without switching gravity on.
 */
#include "Core/Movement/PathMovementControllers.h"
#include "Match3/ChipFalling/IntermediatePointGravityOrientator.h"
#include "Match3/Gravity/GravityOrientator.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

class GravityOrientationTest : public BoardTest {
protected:
    // Turning a vector leaves float rounding, so each component may be off by up to 1e-5.
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5F);
        EXPECT_NEAR(actual.y, expected.y, 1e-5F);
        EXPECT_NEAR(actual.z, expected.z, 1e-5F);
    }
};

TEST_F(GravityOrientationTest, AnOrientatorTurnsDownAlongTheGravityOfTheCellItIsCarriedInto) {
    BuildRows({"<. 6. ^."});
    const Ref<GravityOrientator> orientator =
        Instantiate<GravityOrientator>(R"({"components": [{"type": "GravityOrientator"}]})");
    // Outside any cell it keeps to the default, which is no turn at all.
    ExpectNear(orientator->GetTransform()->Rotation() * Vector3(0, -1, 0), {0, -1, 0});

    const std::vector<std::pair<Vector2Int, Vector3>> cases = {
        {{0, 0}, {-1, 0, 0}}, {{1, 0}, Math::Normalized(Vector3(1, 1, 0))}, {{2, 0}, {0, 1, 0}}};
    for (const auto& [position, down] : cases) {
        // No frame runs between the new parent and the check, so the turn must already show when
        // the rotation is read.
        orientator->GetTransform()->SetParent(CellAt(position.x, position.y)->GetTransform());
        ExpectNear(orientator->GetTransform()->Rotation() * Vector3(0, -1, 0), down);
    }
}

TEST_F(GravityOrientationTest, TheBendOfAChipsFlightTurnsAQuarterForLeftwardGravityEachTimeItIsAsked) {
    BuildRows({"<a"});
    const Ref<IntermediatePointGravityOrientator> orientator = Instantiate<IntermediatePointGravityOrientator>(
        R"({"components": [{"type": "FixedIntermediatePointMovementController", "_intermediatePointOffset": [0, 2, 0]},
            {"type": "IntermediatePointGravityOrientator", "_controller": "."}]})");
    const auto controller = orientator->GetComponent<FixedIntermediatePointMovementController>();
    // Turning down into left is a clockwise quarter, (x, y) to (y, -x), so (0, 2) becomes (2, 0).
    orientator->OrientByGravity(nullptr, ChipAt(0, 0));
    ExpectNear(controller->IntermediatePointOffset(), {2, 0, 0});
    // The turn applies to the stored offset, so (2, 0) goes on to (0, -2).
    orientator->OrientByGravity(nullptr, ChipAt(0, 0));
    ExpectNear(controller->IntermediatePointOffset(), {0, -2, 0});
}

}
}

/*
 * Stands in for a room; a repair is logged and counted off before its callback, which may ask
 * again.
 */
#include "Tests/Match3/TestRoom.h"

namespace Kestrane::Tests {

KESTRANE_TYPE(TestRoom, BaseBehaviour, Match3::Runtime::IRoomLogic);

void TestRoom::RepareAviableEnvironments(const Action<>& reached) {
    if (log) {
        *log += "repair ";
    }
    if (partsLeft > 0) {
        --partsLeft;
        reached();
    }
}

void TestRoom::ActivateNextGoals() {
    if (log) {
        *log += "next ";
    }
}

}

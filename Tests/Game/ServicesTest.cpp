/*
 * Registers the two test components with the engine's type system.
 */
#include "Tests/Game/ServicesTest.h"

namespace Kestrane::Tests {

KESTRANE_TYPE(TestLevelInfoProvider, BaseBehaviour, ICurrentLevelInfoProvider);
KESTRANE_TYPE(NoGoalsSystem, BaseBehaviour, IGoalsSystem);

}

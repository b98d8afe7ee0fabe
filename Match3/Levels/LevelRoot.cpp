/*
 * Returns its object to the local origin whenever it is disabled.
 */
#include "Match3/Levels/LevelRoot.h"

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(LevelRoot, BaseBehaviour);

void LevelRoot::OnDisable() {
    GetTransform()->SetLocalPosition({});
}

}

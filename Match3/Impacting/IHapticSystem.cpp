/*
 * Registers the base haptic asset type as a kind of scriptable object.
 */
#include "Match3/Impacting/IHapticSystem.h"

namespace Kestrane::Match3::Runtime::inline Impacting {

KESTRANE_TYPE(BaseHapticType, BaseScriptableObject);

}

/*
 * Declares the category asset to the type system as a scriptable object.
 */
#include "Core/Debug/CheatPanelCategory.h"

namespace Kestrane::Core::Runtime::inline Debug {

KESTRANE_TYPE(CheatPanelCategory, BaseScriptableObject);

}

/*
 * Registers the type with its base and describes no fields.
 */
#include "Core/Behaviours/ScreenModeChanger.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(ScreenModeChanger, BaseBehaviour);

}

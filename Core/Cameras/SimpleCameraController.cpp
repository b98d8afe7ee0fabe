/*
 * Registers the type with its base; its fitting is inline.
 */
#include "Core/Cameras/SimpleCameraController.h"

namespace Kestrane::Core::Runtime::inline Cameras {

KESTRANE_TYPE(SimpleCameraController, BaseCameraController);

}

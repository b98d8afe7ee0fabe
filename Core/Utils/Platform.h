/*
 * Lists the platforms that the game can behave as.
 */
#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Core::Runtime::inline Utils {

enum class Platform { Windows, OSX, UWP, IOS, Android };

}

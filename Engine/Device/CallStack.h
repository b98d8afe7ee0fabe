#pragma once

#include "Engine/Base/Namespaces.h"

#include <string>
#include <vector>

namespace Kestrane::Engine {

/// The frames that led here, the caller's first, as the system describes them.
std::vector<std::string> CaptureCallStack();

}

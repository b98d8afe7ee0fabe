#pragma once

#include "Engine/Base/Namespaces.h"

#include <string>

namespace Kestrane::Engine::Guid {

/// A random identifier such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". It is new even in a run with a fixed seed.
std::string New();

}

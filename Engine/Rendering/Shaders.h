#pragma once

#include "Engine/Rendering/DrawList.h"

namespace Kestrane::Engine {

/// The sources of the shaders. They must stay cheap for each pixel, as the game also runs on a software driver.
namespace Shaders {

std::string Vertex();
std::string Fragment(Shading shading);

}

}

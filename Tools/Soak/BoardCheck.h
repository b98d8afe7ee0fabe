#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Soak {

/// What is wrong with the board of the running level once it has come to rest, read from its own objects: a chip that
/// no cell holds or that two hold, a chip that does not know the cell that holds it, a chip without its view, and a
/// view that is not where its chip is. Empty outside a level and when all is well.
std::vector<std::string> FindBoardFaults();

}

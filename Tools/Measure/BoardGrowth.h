#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Measure {

/// The first level's board, filled at random, at each of these sizes: the frame time that a move costs there,
/// against the number of cells.
void MeasureBoardGrowth(const std::vector<int>& sizes);

}

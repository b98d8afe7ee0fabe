#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Measure {

/// The screen that every start-up figure is taken at.
inline constexpr Vector2Int MeasuredSize{540, 960};

/// In a fresh process: the game's own start, as `kestrane` makes it, up to its first drawn frame. Prints the
/// milliseconds since `started` (the steady clock's reading at the launch) and the peak memory so far.
void MeasureGameStart(std::int64_t started);

/// In a fresh process: the game drawn, played through one level from the rooms screen. Prints the peak memory.
void MeasureLevelPeak(int room);

/// Launches the floor and the game in turn, `runs` times each, and prints their medians beside the targets.
void MeasureStartUp(int runs, int room);

}

#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Measure {

/// Frames without drawing over an autoplay of every level: their mean and 99th percentile.
void MeasureIdleFrames();
/// Drawn frames over an autoplay of every level, blasts and all: their 99th percentile and most draw calls.
void MeasureDrawnFrames();
/// The longest drawn frame from the rooms screen to each level's board.
void MeasureLevelLoading();
/// At least `levels` levels in a row, in whole rounds of the rooms, undrawn: objects alive and memory at the rooms
/// screen.
void MeasureRounds(int levels);

}

#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Match3::Runtime::inline Chip {

/// How a chip reaches a slot.
enum class ChipMovementType { Immediate, Falling, Moving, Teleportation };

}

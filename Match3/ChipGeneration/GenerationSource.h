#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// Where a new chip comes from. The values are bit flags.
enum class GenerationSource {
    FieldInitialization = 1,
    Generators = 2,
    Instantiation = 4,
    PredefinedFieldInitialization = 8
};

}

/*
 * Registers the chip tag factory and its base with `KESTRANE_TYPE`.
 */
#include "Match3/Requirements/ChipConsumption/ChipTagToGameObjectFactory.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(ChipTagToGameObjectFactory, ModelRefToGameObjectFactory<ChipTag>);

}

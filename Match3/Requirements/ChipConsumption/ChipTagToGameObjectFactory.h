#pragma once

#include "Core/Factories/ModelRefToGameObjectFactory.h"
#include "Match3/ChipTags/ChipTag.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

/// The template for each chip tag.
class ChipTagToGameObjectFactory final : public ModelRefToGameObjectFactory<ChipTag> {};

}

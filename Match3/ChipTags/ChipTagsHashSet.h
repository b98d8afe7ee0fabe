#pragma once

#include "Core/Serialized/SerializableHashSet.h"
#include "Match3/ChipTags/ChipTag.h"

namespace Kestrane::Match3::Runtime::inline ChipTags {

/// Tags in no particular order, as level data and rules hold them.
using ChipTagsHashSet = SerializableHashSet<ChipTagPtr>;

}

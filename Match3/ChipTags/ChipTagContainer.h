#pragma once

#include "Core/Containers/ScriptableObjectContainer.h"
#include "Match3/ChipTags/ChipTag.h"

namespace Kestrane::Match3::Runtime::inline ChipTags {

/// Every tag of the game; layouts name them.
class ChipTagContainer final : public ScriptableObjectContainer<ChipTag> {
public:
    /// An authoring tool's container. The running game has none: this logs an error and gives null.
    static std::shared_ptr<ChipTagContainer> InstanceEditor();
};

}

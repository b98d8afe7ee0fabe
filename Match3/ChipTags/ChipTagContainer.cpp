#include "Match3/ChipTags/ChipTagContainer.h"

namespace Kestrane::Match3::Runtime::inline ChipTags {

KESTRANE_TYPE(ChipTagContainer, ScriptableObjectContainer<ChipTag>);

std::shared_ptr<ChipTagContainer> ChipTagContainer::InstanceEditor() {
    Log::Error("InstanceEditor can be used only in editor. Inject it for runtime");
    return nullptr;
}

}

#include "Match3/ChipTags/ChipTagContainer.h"

#include "Match3/Levels/LevelLayoutReader.h"

namespace Kestrane::Match3::Runtime::inline ChipTags {

KESTRANE_TYPE(ChipTagContainer, ScriptableObjectContainer<ChipTag>);

std::shared_ptr<ChipTagContainer> ChipTagContainer::InstanceEditor() {
    // The layout check reads without a scene, with the content's tags.
    if (auto checked = LevelLayoutReader::CheckedTags()) {
        return checked;
    }
    Log::Error("InstanceEditor can be used only in editor. Inject it for runtime");
    return nullptr;
}

}

/*
 * Registers the settings type and its table of tags and views, which the inline lookups in the
 * header read.
 */
#include "Match3/ChipGeneration/ChipTagViewSettings.h"

#include "Engine/Rendering/Renderer.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

KESTRANE_TYPE(ChipTagViewSettings);

void ChipTagViewSettings::Describe(Type<ChipTagViewSettings>& type) {
    type.Is<BaseScriptableObject>().Field("_chipTagViews", &ChipTagViewSettings::_chipTagViews);
}

}

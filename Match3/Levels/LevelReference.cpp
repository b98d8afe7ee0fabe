/*
 * Registers the two asset types, and exposes the level reference of the first as a field.
 */
#include "Match3/Levels/LevelReference.h"

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(LevelReferenceAsset);
KESTRANE_TYPE(Match3EditorCurrentLevelContainer, BaseScriptableObject);

void LevelReferenceAsset::Describe(Type<LevelReferenceAsset>& type) {
    type.Is<BaseScriptableObject>().Field("_level", &LevelReferenceAsset::_level);
}

}

/*
 * Exposes the base address and the three postfixes as serialized fields. The strings are the names
 * that content uses, so changing one cuts the field off from its stored value.
 */
#include "Core/General/GameConstantsAsset.h"

namespace Kestrane::Core::Runtime::inline General {

KESTRANE_TYPE(GameConstantsAsset);

void GameConstantsAsset::Describe(Type<GameConstantsAsset>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_gameWebURL", &GameConstantsAsset::_gameWebURL)
        .Field("_privacyPolicyWebURLPostfix", &GameConstantsAsset::_privacyPolicyWebURLPostfix)
        .Field("_termsOfUsageWebURLPostfix", &GameConstantsAsset::_termsOfUsageWebURLPostfix)
        .Field("_eulaWebURLPostfix", &GameConstantsAsset::_eulaWebURLPostfix);
}

}

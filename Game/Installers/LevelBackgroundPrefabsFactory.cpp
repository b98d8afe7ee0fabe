/*
 * Looks up a level's backdrop in a list of level and prefab pairs, with one default prefab for a
 * level that has no entry.
 */
#include "Game/Installers/LevelBackgroundPrefabsFactory.h"

namespace Kestrane::Game::Runtime::inline Installers {

void LevelBackgroundPrefabsFactory::LevelPrefab::Describe(Type<LevelPrefab>& type) {
    type.Field("level", &LevelPrefab::level).Field("prefab", &LevelPrefab::prefab);
}

KESTRANE_TYPE(LevelBackgroundPrefabsFactory);

void LevelBackgroundPrefabsFactory::Describe(Type<LevelBackgroundPrefabsFactory>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_prefabsMap", &LevelBackgroundPrefabsFactory::_prefabsMap)
        .Field("_default", &LevelBackgroundPrefabsFactory::_default);
}

const AssetReference<GameObject>& LevelBackgroundPrefabsFactory::GetPrefab(const LevelReference& level) const {
    // Levels are compared by asset GUID, so two separate references to one level match; the first
    // matching entry wins over later duplicates.
    const std::string guid = level.AssetGUID();
    const auto entry = std::ranges::find_if(
        _prefabsMap, [&guid](const LevelPrefab& candidate) { return candidate.level.AssetGUID() == guid; });
    // The result refers into this object, so it is valid only while the factory lives and its list
    // is unchanged.
    return entry != _prefabsMap.end() ? entry->prefab : _default;
}

}

#pragma once

#include "Core/Core.h"
#include "Match3/Levels/LevelReference.h"

namespace Kestrane::Game::Runtime::inline Installers {

/// The backdrop of each level: the one listed for it, else the default.
class LevelBackgroundPrefabsFactory final : public BaseScriptableObject {
public:
    struct LevelPrefab {
        static void Describe(Type<LevelPrefab>& type);

        LevelReference level;
        AssetReference<GameObject> prefab;
    };

    static void Describe(Type<LevelBackgroundPrefabsFactory>& type);

    const AssetReference<GameObject>& GetPrefab(const LevelReference& level) const;

private:
    std::vector<LevelPrefab> _prefabsMap;
    AssetReference<GameObject> _default;
};

}

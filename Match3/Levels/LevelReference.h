#pragma once

#include "Core/Core.h"
#include "Match3/Bezel/BezelBrush.h"
#include "Match3/Levels/Level.h"

namespace Kestrane::Match3::Runtime::inline Levels {

/// Names a level without loading it. The asset's id is the level's identity everywhere, saves included.
using LevelReference = AssetReference<Level>;
using BezelBrushReference = AssetReference<BezelBrush>;

class LevelReferenceAsset final : public BaseScriptableObject {
public:
    static void Describe(Type<LevelReferenceAsset>& type);

    const LevelReference& LevelRef() const { return _level; }

private:
    LevelReference _level;
};

/// Where a level editor keeps the level that it has open.
class Match3EditorCurrentLevelContainer final : public BaseScriptableObject {
public:
    static constexpr const char* LevelAssetGUIDPrefsPath = "EditingLevel";
};

}

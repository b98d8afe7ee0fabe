/*
 * Binds a pack's lists to their serialized names, finds a level's position and reports empty
 * references after loading.
 */
#include "Match3/Levels/LevelPack.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(LevelPack);
KESTRANE_TYPE(LevelsPackContainer, ScriptableObjectContainer<LevelPack>);

void LevelPack::Describe(Type<LevelPack>& type) {
    type.Is<BaseScriptableObject>()
        .Field(LevelsVar, &LevelPack::_levels)
        .Field(LevelFoldersVar, &LevelPack::_levelFolders);
}

int LevelPack::FindLevelIndex(const LevelReference& level) const {
    // The first match wins: in a pack of A, B, A, level A has index 0.
    const auto found = std::ranges::find(_levels, level);
    return found == _levels.end() ? -1 : static_cast<int>(found - _levels.begin());
}

void LevelPack::OnAfterDeserialize() {
    const auto missing =
        std::ranges::count_if(_levels, [](const LevelReference& level) { return level.AssetGUID().empty(); });
    // Empty references are only logged and stay in the list, so later levels keep their indices.
    if (missing > 0) {
        Log::Error(fmt::format("{} '{}' has {} null reference(s) to level", "LevelPack", Name(), missing), this);
    }
}

}

#pragma once

#include "Core/Containers/ScriptableObjectContainer.h"
#include "Core/Core.h"
#include "Match3/Levels/LevelReference.h"

namespace Kestrane::Match3::Runtime::inline Levels {

/// Levels in the order they are played.
class LevelPack final : public BaseScriptableObject {
public:
    static constexpr const char* LevelsVar = "_levels";
    static constexpr const char* LevelFoldersVar = "_levelFolders";

    static void Describe(Type<LevelPack>& type);

    const std::vector<LevelReference>& Levels() const { return _levels; }
    /// Where an authoring tool looks for the pack's levels.
    const std::vector<std::string>& LevelFolders() const { return _levelFolders; }
    /// -1 if it is not in the pack.
    int FindLevelIndex(const LevelReference& level) const;

    void OnAfterDeserialize() override;

private:
    std::vector<LevelReference> _levels;
    std::vector<std::string> _levelFolders;
};

/// Every pack of the game.
class LevelsPackContainer final : public ScriptableObjectContainer<LevelPack> {};

}

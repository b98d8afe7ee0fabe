#pragma once

#include "Core/Core.h"
#include "Core/Synchronization/Node.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class LevelDifficulty;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class Requirement;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// One level: its board, what to reach on it and within what limits, and the seeds of its chance.
class Level final : public BaseScriptableObject {
public:
    static void Describe(Type<Level>& type);

    const std::shared_ptr<LevelDifficulty>& Difficulty() const { return _difficulty; }
    const std::vector<int>& RandomSeeds() const { return _randomSeeds; }
    const std::vector<std::shared_ptr<Requirement>>& Goals() const { return _goals; }
    const std::vector<std::shared_ptr<Requirement>>& Limitations() const { return _limitations; }
    /// The JSON text of the board.
    const std::string& LevelLayout() const { return _levelLayout; }
    /// The board's layout as the level builder reads it, taken from the text as the level loaded; null for an empty
    /// text, whose board is the scene's own.
    const std::shared_ptr<DictionaryNode>& LayoutDocument() const { return _layoutDocument; }

    /// A layout that the build stages cannot read fails the level's loading, so that no board is built from it: the
    /// stages read it here as they will on the board.
    void OnAfterDeserialize() override;
    /// What a layout that the level cannot be built from fails with: `error`, named as the layout's field.
    static FormatError LayoutError(const Error& error);

private:
    std::shared_ptr<LevelDifficulty> _difficulty;
    std::vector<int> _randomSeeds;
    std::vector<std::shared_ptr<Requirement>> _goals;
    std::vector<std::shared_ptr<Requirement>> _limitations;
    std::string _levelLayout;
    std::shared_ptr<DictionaryNode> _layoutDocument;
};

}

#pragma once

#include "Core/Core.h"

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
    /// The JSON text that the level builder reads.
    const std::string& LevelLayout() const { return _levelLayout; }

    /// A layout that the build stages cannot read fails the level's loading, so that no board is built from it.
    void OnAfterDeserialize() override;

private:
    std::shared_ptr<LevelDifficulty> _difficulty;
    std::vector<int> _randomSeeds;
    std::vector<std::shared_ptr<Requirement>> _goals;
    std::vector<std::shared_ptr<Requirement>> _limitations;
    std::string _levelLayout;
};

}

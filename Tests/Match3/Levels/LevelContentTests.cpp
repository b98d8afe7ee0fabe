/*
 * Runs the built game content through a single test: every Level asset under Levels/ must be in
 * the main pack, carry random seeds and goals, and have a layout whose pieces pass
 * LevelLayoutReader::CheckPieces against the board's origins.
 */
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelLayoutReader.h"
#include "Match3/Levels/LevelPack.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

/// The game's levels, as the content build makes them from their sources.
std::vector<std::shared_ptr<Level>> GameLevels() {
    std::vector<std::shared_ptr<Level>> levels;
    for (const std::string& path : Assets::AllPaths()) {
        if (path.starts_with("Levels/")) {
            // Packs live under Levels/ as well, so each asset is loaded as a plain Object and the
            // cast leaves out what is no Level.
            if (const auto level = Shared(Cast<Level>(&Assets::Load(path, TypeOf<Object>())))) {
                levels.push_back(level);
            }
        }
    }
    return levels;
}

using LevelContentTest = EngineTest;

TEST_F(LevelContentTest, EveryLevelLoadsAndPlacesOnlyWhatItsTemplatesRead) {
    const auto levels = GameLevels();
    ASSERT_FALSE(levels.empty());
    const auto pack = Assets::Load<LevelPack>("Levels/Packs#Main");
    const auto origins = Assets::Load<LevelBuilderOriginsFactory>("Board/Origins");
    for (const auto& level : levels) {
        SCOPED_TRACE(level->Name());
        EXPECT_GE(pack->FindLevelIndex(LevelReference(level->Id())), 0) << "a level that is never played";
        EXPECT_FALSE(level->RandomSeeds().empty());
        EXPECT_FALSE(level->Goals().empty());
        const auto& layout = level->LayoutDocument();
        ASSERT_TRUE(layout);
        try {
            LevelLayoutReader::CheckPieces(*layout, *origins);
        } catch (const Error& error) {
            // Recorded without stopping the loop, so a bad layout doesn't hide the problems of the
            // levels after it.
            ADD_FAILURE() << error.what();
        }
    }
}

}
}

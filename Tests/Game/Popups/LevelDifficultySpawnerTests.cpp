/*
 * Preloads the decorations that content lists for a level difficulty and counts them under their
 * parent objects, first on a spawner alone and then inside the popups that use one. A preload is a
 * process that may need several frames, and a Dispose both removes what was placed and gives up
 * what is still loading.
 */
#include "Game/LevelViews/LevelDifficultySpawner.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelDifficulty.h"
#include "Tests/Game/Popups/PopupScenesTest.h"

namespace Kestrane::Tests {
namespace {

class LevelDifficultySpawnerTest : public PopupScenesTest {
protected:
    // Hard has one decoration for each parent and Easy has no entry at all. Left and Flowers have
    // positions of their own, so that the placing can be checked.
    LevelDifficultySpawnerTest() {
        WriteContent("Deco/Data.assets.json", R"({"Easy": {"type": "LevelDifficulty", "id": "deco.easy"},
            "Hard": {"type": "LevelDifficulty", "id": "deco.hard"}})");
        WriteContent("Deco/Flowers.template.json", R"({"name": "Flowers", "position": [1, 0, 0]})");
        WriteContent("Deco/Flames.template.json", R"({"name": "Flames"})");
        spawner = InstantiateInLevel(R"({"components": [{"type": "LevelDifficultySpawner", "_spawnData": [
            {"_levelDifficulty": "Deco/Data#Hard", "_prefabData": [
                {"_prefab": "Deco/Flowers", "_parent": "./Left"}, {"_prefab": "Deco/Flames", "_parent": "./Right"}]}]}],
            "children": [{"name": "Left", "position": [5, 0, 0]}, {"name": "Right"}]})")
                      ->GetComponent<LevelDifficultySpawner>();
    }

    int Decorations(const char* parent) const { return spawner->GetTransform()->Find(parent)->ChildCount(); }

    static std::shared_ptr<LevelDifficulty> Difficulty(const std::string& name) {
        return Assets::Load<LevelDifficulty>("Deco/Data#" + name);
    }

    Ref<LevelDifficultySpawner> spawner;
};

TEST_F(LevelDifficultySpawnerTest, TheDecorationsOfTheDifficultyArePlacedUnderTheirParentsAndGoWithTheDispose) {
    const ProcessPtr load = spawner->Preload(Difficulty("Hard"));
    ASSERT_TRUE(RunUntil([&] { return load->IsCompleted(); }));
    ASSERT_EQ(Decorations("Left"), 1);
    EXPECT_EQ(Decorations("Right"), 1);
    // The parent is at 5 and the prefab at 1, so a local placing ends at 6 in the world. Keeping
    // the prefab's world position would give 1.
    EXPECT_EQ(spawner->GetTransform()->Find("Left")->GetChild(0)->Position(), Vector3(6, 0, 0)) << "placed locally";

    spawner->Dispose();
    RunFrames();
    EXPECT_EQ(Decorations("Left") + Decorations("Right"), 0);
}

TEST_F(LevelDifficultySpawnerTest, ADifficultyWithoutDecorationsCompletesAtOnce) {
    EXPECT_TRUE(spawner->Preload(Difficulty("Easy"))->IsCompleted());
    // The process is complete already; the extra frames would reveal a decoration that arrives
    // late.
    RunFrames(3);
    EXPECT_EQ(Decorations("Left") + Decorations("Right"), 0);
}

TEST_F(LevelDifficultySpawnerTest, ALoadGivenUpByADisposePlacesNothing) {
    spawner->Preload(Difficulty("Hard"));
    // Disposed in the same frame as the preload, with no frames run in between.
    spawner->Dispose();
    const ProcessPtr again = spawner->Preload(Difficulty("Hard"));
    ASSERT_TRUE(RunUntil([&] { return again->IsCompleted(); }));
    RunFrames(3);
    // If the abandoned load still placed its decorations, each parent would hold two.
    EXPECT_EQ(Decorations("Left"), 1);
    EXPECT_EQ(Decorations("Right"), 1);
    spawner->Dispose();
}

TEST_F(LevelDifficultySpawnerTest, TheLevelsPopupsPreloadTheDecorationsOfItsDifficultyAndLetThemGoWhenDisposed) {
    // The popups are given no difficulty, so the played level has to be in place before they open.
    Services::Get<PlayedLevel>().info =
        std::make_shared<CurrentLevelInfo>("hard", 1, Assets::Load<Level>("Pop/Data#HardLevel"), nullptr);
    for (const std::string name : {"DecoratedQuit", "DecoratedOverview", "DecoratedOutOfMoves"}) {
        // The popup for running out of moves is opened through its own helper, the others directly
        // by scene.
        const Ref<Popup> popup = name == "DecoratedOutOfMoves" ? RunOutOfMoves(name) : Open(name);
        ASSERT_TRUE(popup && popup->IsShown()) << name;
        const Ref<Transform> decoration = popup->GetTransform()->Find("Decoration");
        EXPECT_EQ(decoration->ChildCount(), 1) << name;

        // Dispose is called while the popup is still open, so an empty parent here is the result
        // of the Dispose and not of hiding.
        popup->Dispose();
        RunFrames();
        EXPECT_EQ(decoration->ChildCount(), 0) << name;
        popups->HideAll();
        RunSeconds(0.5);
    }
}

}
}

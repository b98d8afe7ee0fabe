#include "Core/GameControls/GameControlsMode.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Synchronization/Node.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

/// A board split into zones, drawn top row first: a digit is an empty cell of that zone, `.` an empty cell of no
/// zone and `#` a hole. Each zone is the box around its digits, both for goals and for play.
class GridZoneTest : public BoardTest {
protected:
    void BuildZoned(const std::vector<std::string>& map, const std::string& settings = {}) {
        Bind(Assets::Load<LevelBuilderOriginsFactory>("Board/Origins"));
        std::vector<std::string> rows;
        std::map<char, std::pair<Vector2Int, Vector2Int>> boxes;
        const int height = static_cast<int>(map.size());
        for (int row = 0; row < height; ++row) {
            rows.push_back(map[row]);
            for (int x = 0; x < static_cast<int>(map[row].size()); ++x) {
                const char letter = map[row][x];
                if (std::isdigit(static_cast<unsigned char>(letter)) == 0) {
                    continue;
                }
                rows.back()[x] = '.';
                const Vector2Int position{x, height - 1 - row};
                const auto [box, isNew] = boxes.try_emplace(letter, position, position);
                box->second.first = glm::min(box->second.first, position);
                box->second.second = glm::max(box->second.second, position);
            }
        }
        std::vector<std::string> zoneNodes;
        for (const auto& [zone, box] : boxes) {
            const auto& [min, max] = box;
            rects.push_back({min.x, min.y, max.x - min.x + 1, max.y - min.y + 1});
            const std::string rect = fmt::format(R"({{"x": {}, "y": {}, "width": {}, "height": {}}})", rects.back().x,
                                                 rects.back().y, rects.back().width, rects.back().height);
            zoneNodes.push_back(fmt::format(R"({{"Factory": 3, "Object": {{"Rect": {0}, "ActiveRect": {0},
                "IsLeftBorderWide": false, "IsRightBorderWide": false, "IsTopBorderWide": false,
                "IsBottomBorderWide": false}}}})",
                                            rect));
        }

        BoardOptions options;
        options.boardComponents = R"(, {"type": "LevelRoot"})";
        options.zoneSystemFields = R"(, "_zoneChangingControlsMode": "Controls/Modes#Locked",
            "_previewControlsMode": "Controls/Modes#Locked",
            "_movingBetweenZonesActivityControl": "Controls/Controls#ZoneMoves")" +
                                   settings;
        Build(rows, options);
        // As when the level is under way, zone moves are allowed.
        playing = stabilizationSystem->GetComponent<GameControlsSystem>()->EnableMode(
            Assets::Load<GameControlsMode>("Controls/Modes#Playing"));
        zones = grid->GetGameObject()->GetComponent<GridZoneSystem>();

        const NodePtr layout = JsonNodeSerializer().Deserialize(
            fmt::format(R"({{"GridZoneSystem": {{"Zones": [{}]}}}})", fmt::join(zoneNodes, ", ")));
        DeserializationState state(std::static_pointer_cast<DictionaryNode>(layout));
        Level level;
        zones->Sync(level, state);
        zones->OnLevelBuilt();
        // As in a scene, the zone system comes alive after the level is built.
        zones->SetEnabled(false);
        zones->SetEnabled(true);

        zones->ChangedZone += [this] { changes.push_back(Describe()); };
        zones->FinishedPreview += [this] { ++finishedPreviews; };
        zones->StartingMovingToNextZone += [this](const InvocationHandle& handle) {
            ++movesAnnounced;
            if (holdNextMove) {
                holdNextMove = false;
                held = handle->Lock();
            }
        };
    }

    /// The zone of a rectangle, or `-` for none.
    std::string ZoneOf(const RectInt& rect) const {
        const auto found = std::ranges::find(rects, rect);
        return found == rects.end() ? "-" : std::to_string(found - rects.begin());
    }

    /// The current zone, then the next and the previous one in the direction of travel.
    std::string Describe() const {
        return fmt::format("{}:{}:{}", ZoneOf(zones->CurrentActiveZoneRect()), ZoneOf(zones->NextActiveZoneRect()),
                           ZoneOf(zones->PreviousActiveZoneRect()));
    }

    void DropChip(int x, int y) {
        ASSERT_TRUE(CellAt(x, y)->InsertChip(MakeChip('R'), GenerationSource::PredefinedFieldInitialization));
        RunFrames(3);
    }

    Ref<GridZoneSystem> zones;
    std::vector<RectInt> rects;
    std::vector<std::string> changes;
    int finishedPreviews = 0;
    int movesAnnounced = 0;
    bool holdNextMove = false;
    InvocationHandle held;
    std::shared_ptr<ActionDisposable> playing;
};

TEST_F(GridZoneTest, ThePreviewPansFromTheLastZoneBackToTheFirstAndHandsTheBoardBack) {
    struct Case {
        std::vector<std::string> map;
        std::string zoneAfterEnabling;
        std::vector<std::string> changes;
        int finishedPreviews;
    };
    const Case cases[] = {
        {{"000#111#222", "000#111#222"}, "2:-:1", {"1:0:2", "0:-:1"}, 1},
        {{"00#11", "00#11"}, "1:-:0", {"0:-:1"}, 1},
        // One zone has nowhere to pan: the preview ends as soon as it begins.
        {{"000", "000"}, "0:-:-", {}, 1},
        // Without zones there is no preview at all, and the whole board is in play.
        {{"...", "..."}, "-:-:-", {}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.map.front());
        BuildZoned(test.map);
        EXPECT_EQ(Describe(), test.zoneAfterEnabling);

        zones->StartPreview();
        ASSERT_TRUE(RunUntil({this, [this] { return !zones->IsInPreview(); }}));
        EXPECT_EQ(changes, test.changes);
        EXPECT_EQ(finishedPreviews, test.finishedPreviews);
        EXPECT_TRUE(zones->IsStable());
        RunFrames();
        EXPECT_TRUE(stabilizationSystem->IsFieldStable());
        const RectInt wholeBoard{0, 0, grid->Width(), grid->Height()};
        EXPECT_EQ(zones->CurrentActiveZoneRect(), rects.empty() ? wholeBoard : rects.front());
        EXPECT_EQ(movesAnnounced, 0);
        DisposeContext();
        rects.clear();
        changes.clear();
        finishedPreviews = 0;
    }
}

TEST_F(GridZoneTest, AZoneWithNothingLeftToDoIsLeftOnceTheHeldMoveIsReleasedAndTheLastZoneStays) {
    BuildZoned({"000#111#222", "000#111#222"});
    zones->StartPreview();
    ASSERT_TRUE(RunUntil({this, [this] { return !zones->IsInPreview(); }}));
    changes.clear();

    // A chip arriving at rest asks the goals, which have nothing left here; a listener holds the move back.
    holdNextMove = true;
    DropChip(0, 0);
    EXPECT_EQ(movesAnnounced, 1);
    RunSeconds(1);
    EXPECT_EQ(ZoneOf(zones->CurrentActiveZoneRect()), "0");
    // While that move waits, no second one starts.
    DropChip(1, 0);
    RunSeconds(1);
    EXPECT_EQ(movesAnnounced, 1);
    EXPECT_EQ(ZoneOf(zones->CurrentActiveZoneRect()), "0");

    // Released, it pans on, and the next zone, which has nothing to do either, is passed straight away.
    std::exchange(held, nullptr)->Unlock();
    ASSERT_TRUE(
        RunUntil({this, [this] { return ZoneOf(zones->CurrentActiveZoneRect()) == "2" && zones->IsStable(); }}));
    EXPECT_EQ(changes, (std::vector<std::string>{"1:2:0", "2:-:1"}));
    EXPECT_EQ(movesAnnounced, 2);

    DropChip(8, 0);
    RunSeconds(1);
    EXPECT_EQ(movesAnnounced, 2);
    EXPECT_EQ(changes.size(), 2U);
    EXPECT_TRUE(stabilizationSystem->IsFieldStable());
}

TEST_F(GridZoneTest, APanTakesItsDistanceOverTheSpeedOrElseTheDelay) {
    struct Case {
        std::string settings;
        double seconds;
    };
    // The two zones' centres are 16 cells apart.
    const Case cases[] = {
        {R"(, "_zoneMovingSpeed": 8, "_zoneMovingDelay": 0.5)", 2},
        {R"(, "_zoneMovingSpeed": 0, "_zoneMovingDelay": 0.5)", 0.5},
        {R"(, "_zoneMovingSpeed": -1, "_zoneMovingDelay": 0.5)", 0.5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.settings);
        BuildZoned({"0###############1"}, test.settings);
        zones->StartPreview();
        RunSeconds(test.seconds - 0.1);
        EXPECT_TRUE(zones->IsInPreview());
        RunSeconds(0.2);
        EXPECT_FALSE(zones->IsInPreview());
        EXPECT_EQ(finishedPreviews, 1);
        DisposeContext();
        rects.clear();
        finishedPreviews = 0;
    }
}

TEST_F(GridZoneTest, ABoardWithoutZonesIsFramedWholeAndClipsTheViewsOfChipsButNotItsOwnPieces) {
    Build({"...", "..."});
    zones = grid->GetGameObject()->GetComponent<GridZoneSystem>();
    zones->SetEnabled(false);
    zones->SetEnabled(true);
    // New chips wait a cell beyond the board before they fall in: nothing of a chip is seen past the board's edge.
    const Bounds board = grid->GetWorldBounds({0, 0, 3, 2});
    const std::span<const float> clip = ShaderGlobals::Get("_worldClipRect");
    EXPECT_THAT(std::vector<float>(clip.begin(), clip.end()),
                testing::ElementsAre(board.Min().x, board.Min().y, board.Max().x, board.Max().y));
    for (const auto& [isClippedWithoutZones, factor] : {std::pair(true, 1.0F), std::pair(false, 0.0F)}) {
        const Ref<GameObject> view = Instantiate(fmt::format(R"({{"components": [{{"type": "SpriteRenderer"}},
            {{"type": "ViewDetachedMaterialProvider", "_renderers": ["."], "_isClippedWithoutZones": {}}}]}})",
                                                             isClippedWithoutZones));
        EXPECT_EQ(view->GetComponent<SpriteRenderer>()->GetPropertyBlock().GetFloat("_ZoneClippingFactor"), factor)
            << (isClippedWithoutZones ? "a chip's view" : "a piece of the board, such as its frame");
    }
}

}
}

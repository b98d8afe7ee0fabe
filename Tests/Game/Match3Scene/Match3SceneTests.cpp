#include "Engine/Files/Preferences.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipTagsComponent.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Matching/MatchSystem.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"

#include <fstream>

namespace Kestrane::Tests {
namespace {

using namespace Match3::Runtime;
using Playtest::Interpreter;
using Playtest::SessionSettings;

constexpr const char* Ok = R"({"ok":true})";

/// The real game on its real content, entered from its rooms screen and played with the finger.
class Match3SceneTest : public testing::Test {
protected:
    void TearDown() override {
        if (_interpreter) {
            EXPECT_TRUE(_interpreter->HasSucceeded()) << "a command failed, or the game logged an error";
            _interpreter->GetSession().Quit();
        }
    }

    /// Rooms up to this one are open, and the first levels' lessons are done up to that one.
    Interpreter& Start(int levelsDone = 0, int tutorialsDone = 3) {
        std::filesystem::create_directories(_data.Path());
        std::ofstream(_data.Path() / "preferences.json")
            << fmt::format(R"({{"LevelAmountDone": {}, "LastTutorialCompleted": {}}})", levelsDone, tutorialsDone);
        _interpreter.emplace(SessionSettings{.dataFolder = _data.Path().string()});
        return *_interpreter;
    }

    std::string Run(std::string_view command) { return _interpreter->Execute(command); }

    static Ref<GridSystem> Grid() { return SceneManager::FindFirst<GridSystem>(); }

    static Ref<CellComponent> Cell(Vector2Int position) { return Grid()->GetCell(position); }

    /// Each cell's chip as the first letter of its colour, or of its first tag; `.` for none and `#` for a hole.
    /// The top row first, as a level's source draws it.
    static std::vector<std::string> Picture() {
        const Ref<MatchSystem> matching = SceneManager::FindFirst<MatchSystem>();
        std::vector<std::string> rows;
        for (int y = Grid()->Height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < Grid()->Width(); ++x) {
                const Ref<CellComponent> cell = Cell({x, y});
                const Ref<ChipComponent> chip = cell ? cell->Chip() : nullptr;
                const ChipTagPtr color = chip ? matching->FindColorChipTag(chip, false) : nullptr;
                const ChipTagPtr tag = color ? color : chip ? FirstTag(*chip) : nullptr;
                row += !cell ? '#' : tag ? tag->Name().front() : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }

    static ChipTagPtr FirstTag(const ChipComponent& chip) {
        const ChipTagSet& tags = chip.Tags()->Tags();
        return tags.IsEmpty() ? nullptr : *tags.begin();
    }

    /// The board of a level's source, in the same letters.
    static std::vector<std::string> SourceBoard(const std::string& level) {
        std::ifstream source(Application::InstalledContent().back() / "Levels" / (level + ".level"));
        std::vector<std::string> rows;
        bool isInBoard = false;
        for (std::string line; std::getline(source, line);) {
            if (isInBoard && line.starts_with(" ")) {
                std::erase(line, ' ');
                rows.push_back(line);
            } else {
                isInBoard = line.starts_with("board:");
            }
        }
        return rows;
    }

    static std::optional<Vector2Int> FindChip(const std::string& tagName) {
        for (const Ref<CellComponent>& cell : Grid()->Cells()) {
            if (const Ref<ChipComponent> chip = cell->Chip();
                chip && std::ranges::any_of(chip->Tags()->Tags(),
                                            [&](const ChipTagPtr& tag) { return tag->Name() == tagName; })) {
                return cell->GridPosition();
            }
        }
        return std::nullopt;
    }

    /// At rest, every cell holds one chip, which is in that cell, and whose view stands on it.
    static void ExpectBoardAtRest() {
        for (const Ref<CellComponent>& cell : Grid()->Cells()) {
            SCOPED_TRACE(fmt::format("cell {},{}", cell->GridPosition().x, cell->GridPosition().y));
            EXPECT_TRUE(cell->IsStable());
            const Ref<ChipComponent> chip = cell->Chip();
            ASSERT_TRUE(chip);
            EXPECT_EQ(chip->Cell(), cell);
            ASSERT_TRUE(chip->Presenter());
            const Vector3 offset = chip->Presenter()->GetTransform()->Position() - cell->GetTransform()->Position();
            EXPECT_LT(glm::length(Vector2(offset)), 0.01F);
        }
    }

    /// The cells as the state writes them, in this order.
    static std::string Hits(const std::vector<Vector2Int>& cells) {
        std::vector<std::string> hits;
        for (const Vector2Int& cell : cells) {
            hits.push_back(fmt::format("[{},{}]", cell.x, cell.y));
        }
        return fmt::format("{}", fmt::join(hits, ","));
    }

    /// The cells that the last chain hit, from an answer to `state`.
    static std::string LastHits(const std::string& state) {
        const std::size_t start = state.find(R"("lastHits":)");
        return start == std::string::npos ? "" : state.substr(start);
    }

    TemporaryFolder _data;
    std::optional<Interpreter> _interpreter;
};

TEST_F(Match3SceneTest, TheFirstRoomsLevelIsBuiltFromItsSourceAndAChainDraggedOverItPopsRefillsAndComesToRest) {
    Start();
    ASSERT_EQ(Run("enter 0"), Ok);
    EXPECT_EQ(Picture(), SourceBoard("00-Kitchen"));
    EXPECT_THAT(Run("state"), testing::HasSubstr(R"("index":0,"state":"NotCompleted","movesLeft":20)"));

    // Three yellows in the upper left corner, the last one below the second.
    ASSERT_EQ(Run("chain 0,6 1,6 1,5"), Ok);
    ASSERT_EQ(Run("wait board"), Ok);
    const std::string state = Run("state");
    EXPECT_THAT(state, testing::HasSubstr(R"("movesLeft":19)"));
    EXPECT_THAT(state, testing::HasSubstr(R"({"tag":"Yellow","count":3,"required":10,"open":true})"));
    EXPECT_THAT(state, testing::HasSubstr(fmt::format(R"("lastHits":[{}])", Hits({{0, 6}, {1, 6}, {1, 5}}))));
    ExpectBoardAtRest();
}

TEST_F(Match3SceneTest, TheFirstLessonLetsOnlyItsTwoCellsBeTouchedUntilTheyAreChainedAndThenIsDone) {
    Start(0, 0);
    ASSERT_EQ(Run("enter 0"), Ok);
    ASSERT_EQ(Run("wait 3"), Ok);
    ASSERT_EQ(Run("chain 0,6 1,6 1,5"), Ok);
    ASSERT_EQ(Run("wait board"), Ok);
    EXPECT_THAT(Run("state"), testing::HasSubstr(R"("movesLeft":20)")) << "a chain away from the lesson's cells";

    ASSERT_EQ(Run("chain 2,3 3,3"), Ok);
    ASSERT_EQ(Run("wait board"), Ok);
    const std::string state = Run("state");
    EXPECT_THAT(state, testing::HasSubstr(R"("movesLeft":19)"));
    EXPECT_THAT(state, testing::HasSubstr(R"({"tag":"Red","count":2,"required":10,"open":true})"));
    EXPECT_EQ(Services::Get<Preferences>().GetInt("LastTutorialCompleted", 0), 1);

    // The board is free again.
    ASSERT_EQ(Run("chain 0,6 1,6"), Ok);
    ASSERT_EQ(Run("wait board"), Ok);
    EXPECT_THAT(Run("state"), testing::HasSubstr(R"("movesLeft":18)"));
    ExpectBoardAtRest();
}

TEST_F(Match3SceneTest, ARoomThatIsNotOpenOrNotThereCannotBeEntered) {
    Start();
    EXPECT_THAT(Run("enter 1"), testing::HasSubstr("No active object named 'Play'"));
    EXPECT_THAT(Run("enter 12"), testing::HasSubstr("There are 12 rooms."));
    // Neither try leaves the rooms screen.
    EXPECT_THAT(Run("state"), testing::HasSubstr(R"("screen":"rooms")"));
    EXPECT_THAT(_interpreter->GetSession().LoggedErrors(), testing::IsEmpty());
    _interpreter->GetSession().Quit();
    _interpreter.reset();
}

TEST_F(Match3SceneTest, EightChipsLeaveABombThatBlastsTheCellsAroundIt) {
    Start(2);
    ASSERT_EQ(Run("enter 2"), Ok);
    ASSERT_EQ(Picture(), SourceBoard("02-Greenhouse"));

    // The bomb is left where the chain ended, and falls with the rest.
    ASSERT_EQ(Run("chain 0,3 0,2 1,2 2,2 3,2 4,2 4,3 4,4"), Ok);
    ASSERT_EQ(Run("wait board"), Ok);
    ExpectBoardAtRest();
    ASSERT_EQ(FindChip("Bomb"), Vector2Int(4, 2)) << testing::PrintToString(Picture());

    // A chain of reds through it also hits the cells around it that the chain leaves out.
    ASSERT_EQ(Run("chain 2,2 3,2 4,2 5,3"), Ok);
    ASSERT_EQ(Run("wait board"), Ok);
    const std::string hits = LastHits(Run("state"));
    for (const Vector2Int& around :
         {Vector2Int(3, 1), Vector2Int(4, 1), Vector2Int(5, 1), Vector2Int(3, 3), Vector2Int(4, 3), Vector2Int(5, 2)}) {
        EXPECT_THAT(hits, testing::HasSubstr(Hits({around}))) << "around the bomb";
    }
    EXPECT_FALSE(FindChip("Bomb"));
    ExpectBoardAtRest();
}

TEST_F(Match3SceneTest, TenChipsLeaveAPlusThatBlastsItsWholeRowAndColumn) {
    Start(2);
    ASSERT_EQ(Run("enter 2"), Ok);
    ASSERT_EQ(Run("chain 0,0 1,0 1,1 2,1 3,1 4,1 5,1 6,2 6,3 5,3"), Ok);
    ASSERT_EQ(Run("wait board"), Ok);
    ExpectBoardAtRest();
    const std::optional<Vector2Int> plus = FindChip("Plus");
    ASSERT_TRUE(plus) << testing::PrintToString(Picture());
    EXPECT_FALSE(FindChip("Bomb")) << "ten make a plus and nothing else";

    // Set off by a chain of two: a chip beside it, then the plus.
    const Vector2Int beside = plus->x > 0 ? *plus - Vector2Int(1, 0) : *plus + Vector2Int(1, 0);
    ASSERT_EQ(Run(fmt::format("chain {},{} {},{}", beside.x, beside.y, plus->x, plus->y)), Ok);
    ASSERT_EQ(Run("wait board"), Ok);
    const std::string hits = LastHits(Run("state"));
    for (int step = 0; step < Grid()->Width(); ++step) {
        EXPECT_THAT(hits, testing::HasSubstr(Hits({{step, plus->y}}))) << "along the row";
    }
    for (int step = 0; step < Grid()->Height(); ++step) {
        EXPECT_THAT(hits, testing::HasSubstr(Hits({{plus->x, step}}))) << "along the column";
    }
    ExpectBoardAtRest();
}

}
}

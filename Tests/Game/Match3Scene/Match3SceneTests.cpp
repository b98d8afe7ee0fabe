/*
 * Plays the real game through the playtest interpreter, with text commands in and JSON answers
 * out. Start writes the saved progress and opens a session; a test then enters a room, drags
 * chains with Chain and compares the answers to "state" with the level's source. The board itself
 * is read straight from the scene's grid, from which FindChain and ColorBeside pick moves that are
 * possible on whatever board the refill has left. TearDown closes the session and fails the test
 * if a command failed, so tests that open several sessions or expect a refusal close them on their
 * own.
 */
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

#include <fmt/format.h>

#include <fstream>

namespace Kestrane::Tests {
namespace {

using namespace Match3::Runtime;
using Playtest::Interpreter;
using Playtest::SessionSettings;

// The whole answer of a command that worked and has nothing to tell, so it is compared for
// equality.
constexpr const char* Ok = R"({"ok":true})";

using Cells = std::vector<Vector2Int>;

/// What a level's source says, in the lines that these tests read.
struct LevelSource {
    /// The top row first, one letter a cell.
    std::vector<std::string> board;
    int moves = 0;
    std::string firstGoal;
    int firstGoalCount = 0;
};

// A file that cannot be opened gives an empty board and no moves, which shows up when a test
// compares them with the game.
LevelSource ReadSource(const std::string& level) {
    std::ifstream file(Application::InstalledContent().back() / "Levels" / (level + ".level"));
    LevelSource source;
    bool isInBoard = false;
    for (std::string line; std::getline(file, line);) {
        // The board is the run of indented lines after "board:". The first line that is not
        // indented ends it and is then read as a heading itself, so it is not lost.
        if (isInBoard && line.starts_with(" ")) {
            std::erase(line, ' ');
            source.board.push_back(line);
            continue;
        }
        isInBoard = line.starts_with("board:");
        if (line.starts_with("moves:")) {
            // Skips the six characters of "moves:"; stoi passes over the space that follows.
            source.moves = std::stoi(line.substr(6));
        } else if (line.starts_with("goals:")) {
            std::istringstream goal(line.substr(6));
            // From "goals: Red 12" this takes "Red" and 12; whatever follows on the line is
            // ignored.
            goal >> source.firstGoal >> source.firstGoalCount;
        }
    }
    return source;
}

/// The real game on its real content, entered from its rooms screen and played with the finger.
class Match3SceneTest : public testing::Test {
protected:
    void TearDown() override {
        // Empty when a test has already closed its session, which then had to do its own checks.
        if (_interpreter) {
            EXPECT_TRUE(_interpreter->HasSucceeded()) << "a command failed, or the game logged an error";
            _interpreter->GetSession().Quit();
        }
    }

    /// Rooms up to this one are open, and the first levels' lessons are done up to that one.
    void Start(int levelsDone = 0, int tutorialsDone = 3) {
        std::filesystem::create_directories(_data.Path());
        // The file has to be complete before the session starts. The stream is a temporary, so it
        // is closed at the end of this statement. A later Start in the same test overwrites the
        // earlier progress.
        std::ofstream(_data.Path() / "preferences.json")
            << fmt::format(R"({{"LevelAmountDone": {}, "LastTutorialCompleted": {}}})", levelsDone, tutorialsDone);
        _interpreter.emplace(SessionSettings{.dataFolder = _data.Path().string()});
    }

    std::string Run(std::string_view command) { return _interpreter->Execute(command); }

    /// Drags over the cells and waits for the board to take the next chain.
    void Chain(const Cells& cells) {
        std::string command = "chain";
        for (const Vector2Int& cell : cells) {
            command += fmt::format(" {},{}", cell.x, cell.y);
        }
        // The command reads like "chain 2,3 3,3". A failed ASSERT leaves this helper but not the
        // test that called it.
        ASSERT_EQ(Run(command), Ok);
        ASSERT_EQ(Run("wait board"), Ok);
    }

    // Looked up anew on each call, so no reference is kept from one session to the next.
    static Ref<GridSystem> Grid() { return SceneManager::FindFirst<GridSystem>(); }

    static Ref<ChipComponent> ChipAt(Vector2Int position) {
        // Bounds are checked before the cell is asked for. Off the board, a hole and a cell
        // without a chip all give null, so callers may step over the edge freely.
        const Ref<CellComponent> cell = Grid()->IsInBounds(position) ? Grid()->GetCell(position) : nullptr;
        return cell ? cell->Chip() : nullptr;
    }

    static std::string TagOf(const Ref<ChipComponent>& chip) {
        if (!chip) {
            return "";
        }
        // The colour goes first, so a chip with several tags is known by its colour. Otherwise its
        // first tag is used, and a missing chip or one without tags gives an empty string.
        if (const ChipTagPtr color = SceneManager::FindFirst<MatchSystem>()->FindColorChipTag(chip, false)) {
            return color->Name();
        }
        const ChipTagSet& tags = chip->Tags()->Tags();
        return tags.IsEmpty() ? "" : (*tags.begin())->Name();
    }

    static bool IsColor(const std::string& tag) {
        // TagOf also returns the names of special chips, which must not pass as colours.
        static const std::set<std::string> colors{"Red", "Yellow", "Green", "Blue", "Purple"};
        return colors.contains(tag);
    }

    /// The board in its source's letters: a colour's first letter, a special chip's sign, `.` for an empty cell.
    static std::vector<std::string> Picture() {
        // Special chips need signs of their own, since Bomb and Blue, or Plus and Purple, share a
        // first letter.
        static const std::map<std::string, char> signs{{"Bomb", '*'}, {"Plus", '+'}, {"Multiplier", 'x'}};
        std::vector<std::string> rows;
        // Counts down because y grows upwards while the source starts with its top row.
        for (int y = Grid()->Height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < Grid()->Width(); ++x) {
                const std::string tag = TagOf(ChipAt({x, y}));
                // The hole is tested first, because TagOf gives an empty string for it as well. An
                // underscore then means that the cell is there but its chip is missing or has no
                // tag.
                row += !Grid()->GetCell({x, y}) ? '.'
                       : signs.contains(tag)    ? signs.at(tag)
                       : tag.empty()            ? '_'
                                                : tag[0];
            }
            rows.push_back(row);
        }
        return rows;
    }

    static Cells FindChips(const std::string& tag) {
        Cells found;
        for (const Ref<CellComponent>& cell : Grid()->Cells()) {
            if (TagOf(cell->Chip()) == tag) {
                found.push_back(cell->GridPosition());
            }
        }
        return found;
    }

    /// A chain of exactly `length` chips of one colour, each beside the one before, through none of the `avoided`
    /// cells; empty if the board has none.
    static Cells FindChain(int length, const std::string& color = "", const Cells& avoided = {}) {
        Cells path;
        // A depth-first search: each step adds a neighbour of the same colour and takes it back if
        // no full chain follows from it. It is a std::function because it calls itself.
        const std::function<bool(const std::string&)> extend = [&](const std::string& tag) {
            // The start is already in the path at the first check, so the length must be at least
            // one.
            if (std::ssize(path) == length) {
                return true;
            }
            // All eight neighbours count, so a chain may run diagonally. The step of 0,0 needs no
            // special case, as that cell is already in the path.
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const Vector2Int next = path.back() + Vector2Int(dx, dy);
                    // Cells off the board have an empty tag, which does not equal a colour, so
                    // they drop out here.
                    if (TagOf(ChipAt(next)) == tag && std::ranges::find(path, next) == path.end() &&
                        std::ranges::find(avoided, next) == avoided.end()) {
                        path.push_back(next);
                        if (extend(tag)) {
                            return true;
                        }
                        path.pop_back();
                    }
                }
            }
            return false;
        };
        for (const Ref<CellComponent>& cell : Grid()->Cells()) {
            const std::string tag = TagOf(cell->Chip());
            if (IsColor(tag) && (color.empty() || tag == color) &&
                std::ranges::find(avoided, cell->GridPosition()) == avoided.end()) {
                // Each start begins a fresh path, which clears what a failed try has left.
                path = {cell->GridPosition()};
                if (extend(tag)) {
                    return path;
                }
            }
        }
        return {};
    }

    /// A colour chip beside that cell.
    static std::optional<Vector2Int> ColorBeside(Vector2Int position) {
        // Tries the four sides and not the diagonals, in this fixed order.
        for (const Vector2Int& step : {Vector2Int(-1, 0), Vector2Int(1, 0), Vector2Int(0, -1), Vector2Int(0, 1)}) {
            if (IsColor(TagOf(ChipAt(position + step)))) {
                return position + step;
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
            // Ends the whole check at the first cell without a chip, since the lines below use it.
            ASSERT_TRUE(chip);
            EXPECT_EQ(chip->Cell(), cell);
            ASSERT_TRUE(chip->Presenter());
            // Depth is dropped before measuring, so a view may stand in front of its cell.
            const Vector3 offset = chip->Presenter()->GetTransform()->Position() - cell->GetTransform()->Position();
            EXPECT_LT(glm::length(Vector2(offset)), 0.01F);
        }
    }

    /// The cells as the state writes them, in this order.
    static std::string Hits(const Cells& cells) {
        // The cells 2,3 and 3,3 give "[2,3],[3,3]". The outer brackets are left to the caller, who
        // can then match a whole list, its beginning or a single cell.
        std::vector<std::string> hits;
        for (const Vector2Int& cell : cells) {
            hits.push_back(fmt::format("[{},{}]", cell.x, cell.y));
        }
        return fmt::format("{}", fmt::join(hits, ","));
    }

    /// The cells that the last chain hit, from an answer to `state`.
    std::string LastHits() {
        const std::string state = Run("state");
        const std::size_t start = state.find(R"("lastHits":)");
        // Cuts off what comes before the hits, so that coordinates written earlier in the state
        // cannot match by accident.
        return start == std::string::npos ? "" : state.substr(start);
    }

    // Declared before the interpreter because members are destroyed in reverse: the session goes
    // first and the folder it was given after it.
    TemporaryFolder _data;
    std::optional<Interpreter> _interpreter;
};

TEST_F(Match3SceneTest, TheFirstRoomsLevelIsBuiltFromItsSourceAndAChainDraggedOverItPopsRefillsAndComesToRest) {
    const LevelSource source = ReadSource("00-Kitchen");
    Start();
    ASSERT_EQ(Run("enter 0"), Ok);
    EXPECT_EQ(Picture(), source.board);
    EXPECT_THAT(Run("state"),
                testing::HasSubstr(fmt::format(R"("index":0,"state":"NotCompleted","movesLeft":{})", source.moves)));

    const Cells chain = FindChain(3, source.firstGoal);
    ASSERT_FALSE(chain.empty()) << "no three " << source.firstGoal << " chips in a row";
    Chain(chain);
    const std::string state = Run("state");
    // A chain costs one move, whatever its length.
    EXPECT_THAT(state, testing::HasSubstr(fmt::format(R"("movesLeft":{})", source.moves - 1)));
    EXPECT_THAT(state, testing::HasSubstr(fmt::format(R"({{"tag":"{}","count":3,"required":{},"open":true}})",
                                                      source.firstGoal, source.firstGoalCount)));
    // The closing bracket makes this the complete list: the three dragged cells in their order and
    // no others.
    EXPECT_THAT(state, testing::HasSubstr(fmt::format(R"("lastHits":[{}])", Hits(chain))));
    ExpectBoardAtRest();
}

TEST_F(Match3SceneTest, EachLessonLetsOnlyItsTwoCellsBeTouchedUntilTheyAreChainedAndIsThenDone) {
    // The cells that the scene gives each of the first three levels' lessons.
    const std::array<std::pair<Vector2Int, Vector2Int>, 3> lessons{
        {{{2, 3}, {3, 3}}, {{2, 3}, {3, 3}}, {{3, 3}, {4, 3}}}};
    for (int level = 0; level < std::ssize(lessons); ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        const auto& [first, second] = lessons[level];
        // For level 1 this opens rooms 0 and 1 and marks one lesson as done, so the lesson of the
        // entered level is the next one.
        Start(level, level);
        ASSERT_EQ(Run(fmt::format("enter {}", level)), Ok);
        ASSERT_EQ(Run("wait 3"), Ok);

        // Avoids both cells of the lesson, so the drag touches neither of them.
        const Cells elsewhere = FindChain(2, "", {first, second});
        ASSERT_FALSE(elsewhere.empty());
        Chain(elsewhere);
        // The chain command itself still answers Ok; the empty list is what shows that the board
        // did not take the drag.
        EXPECT_THAT(LastHits(), testing::HasSubstr(R"("lastHits":[])")) << "a chain away from the lesson's cells";

        Chain({first, second});
        // The list is left open at its end, so further hits after the two cells are allowed.
        EXPECT_THAT(LastHits(), testing::HasSubstr(fmt::format(R"("lastHits":[{})", Hits({first, second}))));
        // Progress is saved as a count: finishing the lesson of level 0 stores 1.
        EXPECT_EQ(Services::Get<Preferences>().GetInt("LastTutorialCompleted", 0), level + 1);

        // The board is free again.
        const Cells free = FindChain(2);
        Chain(free);
        EXPECT_THAT(LastHits(), testing::HasSubstr(Hits(free)));
        ExpectBoardAtRest();
        // TearDown sees just the last session, and here it finds none, so each round checks and
        // closes its own before the next Start.
        EXPECT_TRUE(_interpreter->HasSucceeded());
        _interpreter->GetSession().Quit();
        _interpreter.reset();
    }
}

TEST_F(Match3SceneTest, TheLevelEndsWithItsPopups) {
    // Won by the player's helper; lost by chains that serve no goal until the moves run out.
    for (const bool isWon : {true, false}) {
        SCOPED_TRACE(isWon ? "won" : "lost");
        const LevelSource source = ReadSource("00-Kitchen");
        Start();
        ASSERT_EQ(Run("enter 0"), Ok);
        if (isWon) {
            EXPECT_THAT(Run("autoplay"), testing::HasSubstr(R"("won":true)"));
        } else {
            // One chain for each move of the source, which brings the counter to zero exactly.
            for (int move = 0; move < source.moves; ++move) {
                // Two chips are the shortest chain used here. When no green pair is left, a pair
                // of any colour keeps the moves running out.
                Cells chain = FindChain(2, "Green");
                if (chain.empty()) {
                    chain = FindChain(2);
                }
                Chain(chain);
            }
        }
        ASSERT_EQ(Run(isWon ? "wait popup MissionCompletePopup" : "wait popup OutOfMovesPopup"), Ok);
        // The lost level is recognised by its spent moves, the won one by its state.
        EXPECT_THAT(Run("state"), testing::HasSubstr(isWon ? R"("state":"Succeeded")" : R"("movesLeft":0)"));
        EXPECT_TRUE(_interpreter->HasSucceeded());
        _interpreter->GetSession().Quit();
        _interpreter.reset();
    }
}

TEST_F(Match3SceneTest, ARoomThatIsNotOpenOrNotThereCannotBeEntered) {
    Start();
    // Start with no levels done opens room 0 alone, so room 1 has no button to press.
    EXPECT_THAT(Run("enter 1"), testing::HasSubstr("No active object named 'Play'"));
    // Rooms are counted from 0, so 12 is the first number past the last room.
    EXPECT_THAT(Run("enter 12"), testing::HasSubstr("There are 12 rooms."));
    // Neither try leaves the rooms screen.
    EXPECT_THAT(Run("state"), testing::HasSubstr(R"("screen":"rooms")"));
    // The refused commands would fail the check in TearDown. The session is therefore closed here,
    // after making sure that the game itself logged no error.
    EXPECT_THAT(_interpreter->GetSession().LoggedErrors(), testing::IsEmpty());
    _interpreter->GetSession().Quit();
    _interpreter.reset();
}

TEST_F(Match3SceneTest, SevenChipsLeaveABombWhichBlastsTheCellsAroundIt) {
    Start(1);
    ASSERT_EQ(Run("enter 1"), Ok);
    EXPECT_EQ(Picture(), ReadSource("01-Bedroom").board);

    // Counted beforehand, so that a bomb already on the board is not taken for the new one.
    const std::size_t bombs = FindChips("Bomb").size();
    const Cells chain = FindChain(7);
    ASSERT_FALSE(chain.empty()) << testing::PrintToString(Picture());
    Chain(chain);
    EXPECT_EQ(FindChips("Bomb").size(), bombs + 1) << testing::PrintToString(Picture());
    ExpectBoardAtRest();

    // Set off by a chain of two: a chip beside it, then the bomb.
    const Vector2Int bomb = FindChips("Bomb").front();
    // The bomb is the first one in the grid's order, not necessarily the one just made; any bomb
    // serves for the blast.
    const std::optional<Vector2Int> beside = ColorBeside(bomb);
    ASSERT_TRUE(beside);
    // The colour chip comes first and the bomb ends the chain.
    Chain({*beside, bomb});
    const std::string hits = LastHits();
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            // Bounds are checked before the cell, so a bomb at the edge or beside a hole is held
            // to the cells that exist.
            if (Grid()->IsInBounds(bomb + Vector2Int(dx, dy)) && Grid()->GetCell(bomb + Vector2Int(dx, dy))) {
                // Cells are looked for one by one because the order of the blast is not tested.
                // The brackets keep "[1,2]" from matching inside "[11,2]".
                EXPECT_THAT(hits, testing::HasSubstr(Hits({bomb + Vector2Int(dx, dy)}))) << "around the bomb";
            }
        }
    }
    ExpectBoardAtRest();
}

TEST_F(Match3SceneTest, NineChipsLeaveAPlusWhichBlastsItsWholeRowAndColumn) {
    Start(2);
    ASSERT_EQ(Run("enter 2"), Ok);
    EXPECT_EQ(Picture(), ReadSource("02-Greenhouse").board);

    const std::size_t pluses = FindChips("Plus").size();
    const Cells chain = FindChain(9);
    ASSERT_FALSE(chain.empty()) << testing::PrintToString(Picture());
    Chain(chain);
    EXPECT_EQ(FindChips("Plus").size(), pluses + 1) << testing::PrintToString(Picture());
    // Holds for the whole board, so it also relies on this level having no bomb of its own.
    EXPECT_TRUE(FindChips("Bomb").empty()) << "nine make a plus and nothing else";
    ExpectBoardAtRest();

    const Vector2Int plus = FindChips("Plus").front();
    const std::optional<Vector2Int> beside = ColorBeside(plus);
    ASSERT_TRUE(beside);
    Chain({*beside, plus});
    const std::string hits = LastHits();
    for (int step = 0; step < Grid()->Width(); ++step) {
        // The loop stays within the grid's width, so a hole is the one case to skip; the column
        // below is treated the same way.
        if (Grid()->GetCell({step, plus.y})) {
            EXPECT_THAT(hits, testing::HasSubstr(Hits({{step, plus.y}}))) << "along the row";
        }
    }
    for (int step = 0; step < Grid()->Height(); ++step) {
        if (Grid()->GetCell({plus.x, step})) {
            EXPECT_THAT(hits, testing::HasSubstr(Hits({{plus.x, step}}))) << "along the column";
        }
    }
    ExpectBoardAtRest();
}

}
}

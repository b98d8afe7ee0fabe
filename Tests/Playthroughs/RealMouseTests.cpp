#include "Engine/Content/ContentDocument.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/VirtualDisplay.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace Kestrane::Tests::RealMouse {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// What a command printed, or nothing if it failed.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 1 << 16> buffer{};
        for (std::size_t read = 0; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
            text.append(buffer.data(), read);
        }
        if (pclose(pipe) != 0) {
            text.clear();
        }
    }
    return text;
}

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;

    int DistanceTo(const Colour& other) const {
        return std::abs(r - other.r) + std::abs(g - other.g) + std::abs(b - other.b);
    }
};

/// What the window shows, as the X server holds it: nothing of the game is read but its pixels.
class Picture {
public:
    /// Empty if the window cannot be captured.
    static Picture Capture(const std::string& window) {
        Picture picture;
        const std::string ppm = Output(fmt::format("import -window {} -depth 8 ppm:- 2>/dev/null", window));
        std::istringstream header(ppm);
        std::string magic;
        int maximum = 0;
        if (!(header >> magic >> picture._width >> picture._height >> maximum) || magic != "P6" || maximum != 255) {
            return {};
        }
        const auto start = static_cast<std::size_t>(header.tellg()) + 1;
        if (ppm.size() < start + static_cast<std::size_t>(picture._width * picture._height * 3)) {
            return {};
        }
        picture._pixels.assign(ppm.begin() + static_cast<std::ptrdiff_t>(start), ppm.end());
        return picture;
    }

    bool IsEmpty() const { return _pixels.empty(); }
    int Width() const { return _width; }
    int Height() const { return _height; }

    Colour At(int x, int y) const {
        const auto index = (static_cast<std::size_t>(y) * _width + x) * 3;
        return {_pixels[index], _pixels[index + 1], _pixels[index + 2]};
    }

    /// The mean of the square of `radius` around a point, which evens out a chip's shading.
    Colour MeanAround(Vector2Int centre, int radius) const {
        Colour sum;
        int count = 0;
        for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
            for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
                if (x >= 0 && y >= 0 && x < _width && y < _height) {
                    const Colour colour = At(x, y);
                    sum.r += colour.r;
                    sum.g += colour.g;
                    sum.b += colour.b;
                    ++count;
                }
            }
        }
        return count == 0 ? Colour{} : Colour{sum.r / count, sum.g / count, sum.b / count};
    }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

/// The dark lines between the board's cells, lit or dimmed by a lesson.
bool IsBetweenCells(const Colour& colour) {
    return colour.r < 80 && colour.g < 52 && colour.b >= 62 && colour.b < 90 && colour.b > colour.r;
}

/// The middles of the runs of lines in which at least `least` pixels lie between cells, in order.
std::vector<double> LineMiddles(const std::vector<int>& counts, int least) {
    std::vector<double> middles;
    for (std::size_t start = 0; start < counts.size();) {
        if (counts[start] < least) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end + 1 < counts.size() && counts[end + 1] >= least) {
            ++end;
        }
        middles.push_back(static_cast<double>(start + end) / 2);
        start = end + 1;
    }
    return middles;
}

/// The longest run of lines at one spacing, give or take an eighth: the board's, among the other dark lines on the
/// screen. A lesson's dimming blurs the lines, which moves their middles by a few pixels.
std::vector<double> EvenlySpaced(const std::vector<double>& lines, double spacing) {
    std::vector<double> best;
    for (std::size_t first = 0; first < lines.size(); ++first) {
        std::vector<double> run{lines[first]};
        for (std::size_t next = first + 1; next < lines.size(); ++next) {
            if (std::abs(lines[next] - run.back() - spacing) <= spacing / 8) {
                run.push_back(lines[next]);
            }
        }
        if (run.size() > best.size()) {
            best = run;
        }
    }
    return best;
}

/// The colours of the chips that a player tells apart on this board: hearts, stars and drops.
enum class Chip { None, Heart, Star, Drop };

Chip ChipOf(const Colour& colour) {
    static const std::array<std::pair<Chip, Colour>, 3> chips{{
        {Chip::Heart, {248, 106, 100}},
        {Chip::Star, {255, 229, 112}},
        {Chip::Drop, {140, 216, 84}},
    }};
    for (const auto& [chip, shown] : chips) {
        if (colour.DistanceTo(shown) < 45) {
            return chip;
        }
    }
    return Chip::None;
}

/// The board as a player sees it: where each cell's middle is on the screen and which chip it shows there.
struct SeenBoard {
    int columns = 0;
    int rows = 0;
    int cellSize = 0;
    std::vector<Vector2Int> middles;
    std::vector<Chip> chips;

    bool IsFound() const { return columns >= 2 && rows >= 2; }
    bool IsStill(const SeenBoard& before) const { return IsFound() && chips == before.chips; }
    bool ShowsEveryChip() const { return IsFound() && std::ranges::count(chips, Chip::None) == 0; }
    /// The cells whose chips can be told apart: under a lesson, only the two that it lights.
    std::vector<Vector2Int> CellsShowingChips() const {
        std::vector<Vector2Int> shown;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                if (At({x, y}) != Chip::None) {
                    shown.emplace_back(x, y);
                }
            }
        }
        return shown;
    }
    Chip At(Vector2Int cell) const { return chips[static_cast<std::size_t>(cell.y) * columns + cell.x]; }
    Vector2Int MiddleOf(Vector2Int cell) const { return middles[static_cast<std::size_t>(cell.y) * columns + cell.x]; }

    /// The cell under a point, if any.
    std::optional<Vector2Int> CellAt(Vector2Int point) const {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const Vector2Int middle = MiddleOf({x, y});
                if (std::abs(middle.x - point.x) * 2 <= cellSize && std::abs(middle.y - point.y) * 2 <= cellSize) {
                    return Vector2Int(x, y);
                }
            }
        }
        return std::nullopt;
    }
};

SeenBoard Look(const Picture& picture) {
    SeenBoard board;
    std::vector<int> columnCounts(static_cast<std::size_t>(picture.Width()));
    std::vector<int> rowCounts(static_cast<std::size_t>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (IsBetweenCells(picture.At(x, y))) {
                ++columnCounts[static_cast<std::size_t>(x)];
                ++rowCounts[static_cast<std::size_t>(y)];
            }
        }
    }
    // The lines between columns run the board's height, which is most of the screen's width.
    const int least = picture.Width() * 2 / 5;
    const std::vector<double> columnLines = LineMiddles(columnCounts, least);
    if (columnLines.size() < 3) {
        return board;
    }
    const double spacing = (columnLines.back() - columnLines.front()) / static_cast<double>(columnLines.size() - 1);
    const std::vector<double> columns = EvenlySpaced(columnLines, spacing);
    const std::vector<double> rows = EvenlySpaced(LineMiddles(rowCounts, least), spacing);
    if (columns.size() < 3 || rows.size() < 3) {
        return board;
    }
    board.columns = static_cast<int>(columns.size()) - 1;
    board.rows = static_cast<int>(rows.size()) - 1;
    board.cellSize = static_cast<int>(spacing);
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            const Vector2Int middle(static_cast<int>((columns[column] + columns[column + 1]) / 2),
                                    static_cast<int>((rows[row] + rows[row + 1]) / 2));
            board.middles.push_back(middle);
            board.chips.push_back(ChipOf(picture.MeanAround(middle, 4)));
        }
    }
    return board;
}

/// The longest chain of one wanted chip, each cell touching the last one, straight or diagonally.
std::vector<Vector2Int> LongestChain(const SeenBoard& board, std::span<const Chip> wanted) {
    constexpr std::size_t Longest = 6;
    std::vector<Vector2Int> best;
    std::vector<Vector2Int> chain;
    const std::function<void()> extend = [&] {
        if (chain.size() > best.size()) {
            best = chain;
        }
        if (chain.size() == Longest) {
            return;
        }
        const Vector2Int last = chain.back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Vector2Int next(last.x + dx, last.y + dy);
                if (next.x < 0 || next.y < 0 || next.x >= board.columns || next.y >= board.rows ||
                    board.At(next) != board.At(last) || std::ranges::find(chain, next) != chain.end()) {
                    continue;
                }
                chain.push_back(next);
                extend();
                chain.pop_back();
            }
        }
    };
    for (int y = 0; y < board.rows; ++y) {
        for (int x = 0; x < board.columns; ++x) {
            if (std::ranges::find(wanted, board.At({x, y})) != wanted.end()) {
                chain = {Vector2Int(x, y)};
                extend();
            }
        }
    }
    return best.size() >= 2 ? best : std::vector<Vector2Int>{};
}

/// The panel of a popup covers much of the band of the screen where the board lies; nothing on the board is as pale.
bool ShowsAPopupPanel(const Picture& picture) {
    int samples = 0;
    int pale = 0;
    for (int y = picture.Height() * 45 / 100; y < picture.Height() * 65 / 100; y += 4) {
        for (int x = 0; x < picture.Width(); x += 4) {
            const Colour colour = picture.At(x, y);
            ++samples;
            pale += colour.r > 235 && colour.g > 220 && colour.b > 190 ? 1 : 0;
        }
    }
    return pale * 5 > samples;
}

/// The middle of the play button: the patch of its own green, a shade apart from the hills behind it.
std::optional<Vector2Int> FindPlayButton(const Picture& picture) {
    constexpr Colour PlayGreen{117, 189, 66};
    long sumX = 0;
    long sumY = 0;
    long count = 0;
    for (int y = 0; y < picture.Height(); y += 2) {
        for (int x = 0; x < picture.Width(); x += 2) {
            if (picture.At(x, y).DistanceTo(PlayGreen) < 20) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    if (count < 500) {
        return std::nullopt;
    }
    return Vector2Int(static_cast<int>(sumX / count), static_cast<int>(sumY / count));
}

/// The real game in a window of its own on a virtual display, played with the X server's mouse.
class RealGame {
public:
    RealGame(const TemporaryFolder& data, const std::filesystem::path& log)
        : _game({(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kestrane").string(), "--data-dir",
                 data.Path().string(), "--size", "540x960"},
                log) {
        _window = Output("timeout 20 xdotool search --sync --onlyvisible --name Kestrane 2>/dev/null | head -n 1");
        std::erase(_window, '\n');
    }

    bool HasWindow() const { return !_window.empty(); }
    bool IsRunning() { return _game.IsRunning(); }
    Picture Look() const { return Picture::Capture(_window); }

    void Click(Vector2Int at) const { Mouse(fmt::format("{} mousedown 1 sleep 0.1 mouseup 1", MoveTo(at))); }

    /// Presses on the first cell, drags through the others and lifts, as a finger draws a chain.
    void Drag(const std::vector<Vector2Int>& path) const {
        std::string steps = fmt::format("{} mousedown 1 sleep 0.08", MoveTo(path.front()));
        for (std::size_t next = 1; next < path.size(); ++next) {
            const Vector2Int halfway = (path[next - 1] + path[next]) / 2;
            steps += fmt::format(" {} sleep 0.04 {} sleep 0.08", MoveTo(halfway), MoveTo(path[next]));
        }
        Mouse(steps + " mouseup 1");
    }

private:
    std::string MoveTo(Vector2Int at) const { return fmt::format("mousemove --window {} {} {}", _window, at.x, at.y); }
    static void Mouse(const std::string& steps) { EXPECT_EQ(std::system(("xdotool " + steps).c_str()), 0) << steps; }

    ChildProcess _game;
    std::string _window;
};

/// Looks again and again until `condition` holds of what the screen shows; the last look, or nothing after `limit`.
std::optional<Picture> WatchFor(RealGame& game, std::chrono::seconds limit,
                                const std::function<bool(const Picture&)>& condition) {
    for (const auto giveUpAt = Clock::now() + limit; Clock::now() < giveUpAt && game.IsRunning();) {
        Picture picture = game.Look();
        if (!picture.IsEmpty() && condition(picture)) {
            return picture;
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

/// The cells that the lesson's hand points at, in the order it shows them: its fingertip is its topmost pixel. The
/// hand is as pale as the gloss on the lit chips, which stays where it was in `still`, while the hand slides on.
std::vector<Vector2Int> FollowTheHand(RealGame& game, const SeenBoard& board, const Picture& still) {
    const auto isPale = [](const Colour& colour) { return colour.r > 200 && colour.g > 180 && colour.b > 170; };
    std::vector<Vector2Int> shown;
    for (const auto until = Clock::now() + 15s; Clock::now() < until && shown.size() < 2;) {
        const Picture picture = game.Look();
        for (int y = 0; y < picture.Height() && !picture.IsEmpty(); ++y) {
            std::optional<Vector2Int> tip;
            for (int x = 0; x < picture.Width() && !tip; ++x) {
                if (isPale(picture.At(x, y)) && !isPale(still.At(x, y)) && board.CellAt({x, y})) {
                    tip = Vector2Int(x, y);
                }
            }
            if (tip) {
                const Vector2Int cell = *board.CellAt(*tip);
                if (std::ranges::find(shown, cell) == shown.end()) {
                    shown.push_back(cell);
                }
                break;
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    return shown;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST(RealMousePlaythrough, TheRealGameIsPlayedWithAMouseFromItsStartToTheFirstWin) {
    for (const char* program : {"Xvfb", "xdotool", "import"}) {
        if (!IsInstalled(program)) {
            GTEST_SKIP() << "needs Xvfb, xdotool and ImageMagick's import, which ./check installs";
        }
    }
    const VirtualDisplay display("600x1000x24");
    // The tests after this one see the display that they had.
    const char* const previousDisplay = std::getenv("DISPLAY");
    const std::optional<std::string> previous =
        previousDisplay ? std::optional<std::string>(previousDisplay) : std::nullopt;
    const std::shared_ptr<void> restore(nullptr, [&previous](void*) {
        if (previous) {
            setenv("DISPLAY", previous->c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    });
    setenv("DISPLAY", display.Name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    const TemporaryFolder data;
    // Beside the saves' folder, so that the game's log is not among its files.
    const TemporaryFolder logs;
    const std::filesystem::path log = logs.Path() / "kestrane.log";
    {
        RealGame game(data, log);
        ASSERT_TRUE(game.HasWindow()) << "the game's window should open";

        // The limits leave room for a slow build; a release build takes a few seconds for each step.
        std::optional<Picture> level;
        for (int press = 0; press < 3 && !level; ++press) {
            const std::optional<Picture> rooms =
                WatchFor(game, 40s, [](const Picture& shown) { return FindPlayButton(shown).has_value(); });
            ASSERT_TRUE(rooms) << "the rooms screen should show its play button";
            // The carousel settles before it takes a press; a press that it missed is pressed again, as a player
            // would.
            std::this_thread::sleep_for(1s);
            if (const std::optional<Vector2Int> play = FindPlayButton(game.Look())) {
                game.Click(*play);
            }
            level = WatchFor(game, 20s, [](const Picture& shown) { return Look(shown).IsFound(); });
        }
        ASSERT_TRUE(level) << "the level's board should come up";

        // The first move is the lesson's: the board is dimmed but for the two chips to join, and a hand shows them.
        // The board has settled in its place once two looks find its cells in the same places.
        SeenBoard earlier;
        const std::optional<Picture> lesson = WatchFor(game, 30s, [&earlier](const Picture& shown) {
            SeenBoard seen = Look(shown);
            const bool isSettled = !ShowsAPopupPanel(shown) && seen.IsFound() && seen.CellsShowingChips().size() == 2 &&
                                   seen.middles == earlier.middles;
            earlier = std::move(seen);
            return isSettled;
        });
        ASSERT_TRUE(lesson) << "the first level should open with its lesson";
        const SeenBoard dimmed = Look(*lesson);
        const std::vector<Vector2Int> lessonCells = FollowTheHand(game, dimmed, *lesson);
        ASSERT_EQ(lessonCells.size(), 2U) << "the hand should point at two chips";
        EXPECT_THAT(lessonCells, testing::UnorderedElementsAreArray(dimmed.CellsShowingChips()))
            << "the hand should point at the two chips that the lesson lights";
        SCOPED_TRACE(fmt::format("the hand pointed at ({},{}) and ({},{}) of {}x{} cells", lessonCells[0].x,
                                 lessonCells[0].y, lessonCells[1].x, lessonCells[1].y, dimmed.columns, dimmed.rows));
        std::vector<Vector2Int> lessonPath;
        lessonPath.reserve(lessonCells.size());
        for (const Vector2Int& cell : lessonCells) {
            lessonPath.push_back(dimmed.MiddleOf(cell));
        }
        game.Drag(lessonPath);

        // Then chains of hearts and stars, which the room above the board asks for, until the win shows.
        constexpr std::array wanted{Chip::Heart, Chip::Star};
        bool isWon = false;
        for (int move = 0; move < 20 && !isWon; ++move) {
            std::optional<SeenBoard> still;
            SeenBoard before;
            const std::optional<Picture> settled = WatchFor(game, 30s, [&](const Picture& shown) {
                if (ShowsAPopupPanel(shown)) {
                    return true;
                }
                SeenBoard seen = Look(shown);
                const bool isStill = seen.ShowsEveryChip() && seen.IsStill(before);
                before = std::move(seen);
                return isStill;
            });
            ASSERT_TRUE(settled) << "the board should come to rest after move " << move;
            if (ShowsAPopupPanel(*settled)) {
                isWon = true;
                break;
            }
            const SeenBoard board = Look(*settled);
            const std::vector<Vector2Int> chain = LongestChain(board, wanted);
            ASSERT_FALSE(chain.empty()) << "the board should show two hearts or stars side by side";
            std::vector<Vector2Int> path;
            path.reserve(chain.size());
            for (const Vector2Int& cell : chain) {
                path.push_back(board.MiddleOf(cell));
            }
            game.Drag(path);
            std::this_thread::sleep_for(400ms);
        }
        EXPECT_TRUE(isWon) << "the win popup should show";
        EXPECT_TRUE(game.IsRunning());
    }
    const ContentDocument preferences("preferences", ReadFile(data.Path() / "preferences.json"));
    const auto done = preferences.Root().Find("LevelAmountDone");
    EXPECT_TRUE(done && done->AsInteger(0, 99) == 1) << "the game should keep the first level as won";
    const std::string output = ReadFile(log);
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[exception]"), std::string::npos) << output;
}

}
}

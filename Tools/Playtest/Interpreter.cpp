/*
 * Runs one text command at a time against the game and answers in JSON. Execute hands the line to
 * Dispatch, which finds the command's method in a table; that method reads its own arguments,
 * drives the session through the finger or the monkey, and adds any results to the answer.
 * Failures travel as exceptions up to Execute, which turns them into an error answer. Commands
 * that depend on the game's progress run frames until a condition holds, using the helpers at the
 * top to tell what the screen shows and what can be pressed.
 */
#include "Tools/Playtest/Interpreter.h"

#include "Core/InputLock/InputLockSystem.h"
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Core/Popups/Popup.h"
#include "Core/Popups/PopupSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Screen.h"
#include "Game/Rooms/UIRoomSwiper.h"
#include "Tools/Playtest/ChainChoice.h"

#include <fmt/format.h>
#include <strings.h>
#include <unistd.h>

#include <fstream>

namespace Kestrane::Playtest {
namespace {

// The first two numbers in statm are the total and the resident size in pages, so 25,600 resident
// pages of 4,096 bytes give 100. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Keeps three decimals, so 16.66667 becomes 16.667.
double ToThousandths(double value) {
    return std::round(value * 1000) / 1000;
}

// Tries the values from 0 up to F1 and ignores case; a key whose value lies after F1 is not found.
Key KeyNamed(const std::string& name) {
    for (int index = 0; index <= static_cast<int>(Key::F1); ++index) {
        if (const auto key = static_cast<Key>(index); strcasecmp(EnumName(key).c_str(), name.c_str()) == 0) {
            return key;
        }
    }
    throw PlaytestError(fmt::format("There is no key '{}'.", name));
}

/// The popups on the screen, topmost first, by their class.
std::vector<std::string> ShownPopups() {
    // The system is looked for among inactive objects too, and empty entries in its stack are
    // skipped. Without a popup system the list is empty.
    std::vector<std::string> names;
    if (const Ref<PopupSystem> popups = SceneManager::FindFirst<PopupSystem>(Inactive::Include)) {
        for (const Ref<Popup>& popup : popups->PopupsStack()) {
            if (popup) {
                names.push_back(popup->GetType().Name());
            }
        }
    }
    return names;
}

bool IsRoomsScreenShown() {
    const Ref<Game::Runtime::UIRoomSwiper> swiper = SceneManager::FindFirst<Game::Runtime::UIRoomSwiper>();
    return swiper && swiper->IsActiveAndEnabled();
}

/// The carousel is up, and nothing covers it or holds the input: no loading screen, popup or input lock.
bool IsRoomsScreenTakingInput() {
    // A missing loading presenter or input lock system counts as nothing in the way.
    const Ref<LoadingPresenter> loading = SceneManager::FindFirst<LoadingPresenter>(Inactive::Include);
    const Ref<InputLockSystem> inputLock = SceneManager::FindFirst<InputLockSystem>(Inactive::Include);
    return IsRoomsScreenShown() && !(loading && loading->IsScreenUp()) && !(inputLock && inputLock->IsLocked()) &&
           ShownPopups().empty();
}

// Stricter than ShownPopups: being in the stack is not enough, the popup must also report that it
// is shown.
bool IsPopupShown(std::string_view name) {
    if (const Ref<PopupSystem> popups = SceneManager::FindFirst<PopupSystem>(Inactive::Include)) {
        return std::ranges::any_of(popups->PopupsStack(), [name](const Ref<Popup>& popup) {
            return popup && popup->IsShown() && popup->GetType().Name() == name;
        });
    }
    return false;
}

/// What a player presses next on the way from a level back to the rooms, named so that a press is not repeated
/// while it takes effect: the options, the way out among them and its question while the level runs, "give up" once
/// the moves have run out, anywhere on the win screen once it says so, and the close button of any other popup.
struct WayOut {
    // Leave compares this name before and after a press to see whether the press took effect.
    std::string step;
    Vector2 position;
};

// The order of the checks decides: the first popup that matches settles the answer, even if its
// button cannot be reached yet. An empty result then means "nothing to press for now", and Leave
// keeps running frames until there is something.
std::optional<WayOut> FindWayOut() {
    const auto reachable = [](std::string_view step, std::string_view name) -> std::optional<WayOut> {
        if (const std::optional<Vector2> position = Finger::FindReachable(name)) {
            return WayOut{std::string(step), *position};
        }
        return std::nullopt;
    };
    if (IsPopupShown("OutOfMovesPopup")) {
        return reachable("give up", "GiveUp");
    }
    if (IsPopupShown("QuitPopup")) {
        return reachable("leave", "Leave");
    }
    if (IsPopupShown("MissionCompletePopup")) {
        // The hint shows once a tap finishes the popup; the top of the screen is clear of its button.
        const auto hints = Finger::FindObjects("Hint");
        // Without a hint there is nothing to press yet. With one, a screen of 540x960 is pressed
        // at (270, 883.2), measured from the lower left.
        if (!hints.empty()) {
            const Vector2 size(Screen::Size());
            return WayOut{"finish", {size.x * 0.5F, size.y * 0.92F}};
        }
        return std::nullopt;
    }
    // This popup gets no press; the caller runs frames until something else can be pressed.
    if (IsPopupShown("MissionGoalsCompletedOverviewPopup")) {
        return std::nullopt;
    }
    // Any other popup, such as the settings, is closed first.
    if (std::optional<WayOut> close = reachable("close", "Close"); close && !ShownPopups().empty()) {
        // The stack is checked as well, so that an object named Close outside any popup is not
        // taken for a popup's button.
        return close;
    }
    const Ref<PopupSystem> popups = SceneManager::FindFirst<PopupSystem>(Inactive::Include);
    const Ref<InputLockSystem> inputLock = SceneManager::FindFirst<InputLockSystem>(Inactive::Include);
    const bool isLevelRunning =
        Board::FindGrid() && Board::CompletionState() == Match3::Runtime::LevelCompletionState::NotCompleted;
    // The level's own controls come into play only while it runs, no popup is showing and the
    // input is free; otherwise the answer is to wait.
    if (isLevelRunning && !(popups && popups->HasShowingPopup()) && !(inputLock && inputLock->IsLocked())) {
        // The way out folds away among the options.
        if (std::optional<WayOut> exit = reachable("exit", "Exit")) {
            return exit;
        }
        // Reached while Exit is out of reach. Once the options have unfolded, the step changes
        // from "options" to "exit", which tells Leave that this press worked.
        return reachable("options", "Options");
    }
    return std::nullopt;
}

}

// The finger and the monkey are built from `_session` by their member initializers, and the monkey
// reads its seed from it, so `_session` must stay declared before both.
Interpreter::Interpreter(SessionSettings settings) : _session(std::move(settings)) {}

// A failure is answered from a fresh writer, because the first may already hold "ok": true and
// half of the command's results. `_hasFailed` stays set from then on, so one failed command makes
// the whole run count as failed, though later commands still run.
std::string Interpreter::Execute(std::string_view line) {
    try {
        JsonWriter answer;
        answer.BeginObject();
        WriteMember(answer, "ok", true);
        Dispatch(Arguments(line), answer);
        answer.EndObject();
        return answer.Text();
    } catch (const std::exception& error) {
        _hasFailed = true;
        JsonWriter answer;
        answer.BeginObject();
        WriteMember(answer, "ok", false);
        WriteMember(answer, "error", error.what());
        answer.EndObject();
        return answer.Text();
    }
}

void Interpreter::Dispatch(Arguments arguments, JsonWriter& answer) {
    // The keys are the words a script writes. A new command needs an entry here and a method with
    // this signature.
    static const std::map<std::string, void (Interpreter::*)(Arguments&, JsonWriter&)> commands{
        {"wait", &Interpreter::Wait},
        {"stall", &Interpreter::Stall},
        {"press", &Interpreter::Press},
        {"move", &Interpreter::Move},
        {"release", &Interpreter::Release},
        {"key", &Interpreter::PressKey},
        {"text", &Interpreter::TypeText},
        {"tap", &Interpreter::Tap},
        {"focus", &Interpreter::Focus},
        {"low-memory", &Interpreter::ReportLowMemory},
        {"screenshot", &Interpreter::Screenshot},
        {"stats", &Interpreter::Stats},
        {"state", &Interpreter::State},
        {"chain", &Interpreter::Chain},
        {"autoplay", &Interpreter::Autoplay},
        {"monkey", &Interpreter::PlayMonkey},
        {"enter", &Interpreter::Enter},
        {"leave", &Interpreter::Leave},
    };
    _board.Follow();
    const std::string name = arguments.Word();
    const auto command = commands.find(name);
    if (command == commands.end()) {
        throw PlaytestError(fmt::format("There is no command '{}'.", name));
    }
    (this->*command->second)(arguments, answer);
    // Comes after the command, since only the command knows how many arguments it reads: "move"
    // takes one position, "chain" as many cells as are given.
    arguments.End();
}

void Interpreter::Wait(Arguments& arguments, JsonWriter& /*answer*/) {
    // What is not one of the three words is read as a number of seconds, so "wait 2" runs 120
    // frames of 1/60 s.
    if (arguments.Accept("rooms")) {
        _session.RunUntil("the rooms screen to take input", [] { return IsRoomsScreenTakingInput(); });
        return;
    }
    if (arguments.Accept("board")) {
        _session.RunUntil("the board to take a chain", [] { return Board::IsWaitingForChain(); });
        return;
    }
    if (arguments.Accept("popup")) {
        const std::string name = arguments.Word();
        _session.RunUntil(fmt::format("the popup {}", name), [name] { return IsPopupShown(name); });
        return;
    }
    _session.RunFor(arguments.Seconds());
}

void Interpreter::Stall(Arguments& arguments, JsonWriter& /*answer*/) {
    // Runs a single frame of that length, as when the game hangs: "stall 2" is one frame of 2 s,
    // where "wait 2" is many short ones.
    _session.RunFrame(arguments.Seconds());
}

void Interpreter::Press(Arguments& arguments, JsonWriter& /*answer*/) {
    // The finger stays down after the command, so other commands can run while it is held, until
    // "release" lifts it.
    _finger.Press(arguments.Position());
}

void Interpreter::Move(Arguments& arguments, JsonWriter& /*answer*/) {
    _finger.Move(arguments.Position());
}

void Interpreter::Release(Arguments& /*arguments*/, JsonWriter& /*answer*/) {
    _finger.Release();
}

void Interpreter::PressKey(Arguments& arguments, JsonWriter& /*answer*/) {
    // The name is resolved first, so an unknown key fails before any input is reported or a frame
    // runs.
    Input::ReportKey(KeyNamed(arguments.Word()));
    _session.RunFrame();
}

void Interpreter::TypeText(Arguments& arguments, JsonWriter& /*answer*/) {
    Input::ReportText(arguments.Rest());
    _session.RunFrame();
}

void Interpreter::Tap(Arguments& arguments, JsonWriter& /*answer*/) {
    _finger.Tap(arguments.Rest());
}

void Interpreter::Focus(Arguments& arguments, JsonWriter& /*answer*/) {
    // A word that is neither "on" nor "off" fails here, before the game is told anything.
    const bool isOn = arguments.Accept("on");
    if (!isOn && !arguments.Accept("off")) {
        throw PlaytestError("The focus is either 'on' or 'off'.");
    }
    Application::ReportFocus(isOn);
    _session.RunFrame();
}

void Interpreter::ReportLowMemory(Arguments& /*arguments*/, JsonWriter& /*answer*/) {
    Application::ReportLowMemory();
    _session.RunFrame();
}

void Interpreter::Screenshot(Arguments& arguments, JsonWriter& /*answer*/) {
    if (!_session.Settings().isRendering) {
        throw PlaytestError("A screenshot needs --render.");
    }
    const std::string path = arguments.Rest();
    std::ofstream file(path, std::ios::binary);
    // The flush is part of the tested expression, so a write that fails only when the buffer is
    // emptied, as on a full disk, is reported too, just like a file that could not be opened.
    if (!(file << Services::Get<Graphics>().Capture(Screen::Size()).EncodePng() << std::flush)) {
        throw PlaytestError(fmt::format("Cannot write '{}'.", path));
    }
}

void Interpreter::State(Arguments& /*arguments*/, JsonWriter& answer) {
    WriteMember(answer, "frame", FrameTime::FrameCount());
    // A board takes precedence: the answer is "level" whenever there is a grid, even if the
    // carousel is also active.
    WriteMember(answer, "screen", Board::FindGrid() ? "level" : IsRoomsScreenShown() ? "rooms" : "other");
    answer.Name("popups");
    answer.BeginArray();
    for (const std::string& popup : ShownPopups()) {
        answer.Value(popup);
    }
    answer.EndArray();
    _board.WriteLevel(answer);
}

void Interpreter::Chain(Arguments& arguments, JsonWriter& /*answer*/) {
    std::vector<Vector2> path;
    // Cells are not checked here for being neighbours or of one colour, so a script can also try
    // chains that the board should refuse.
    while (!arguments.IsEmpty()) {
        path.push_back(Board::ScreenPositionOf(arguments.Coordinates()));
    }
    // Drag reads the first point without checking, so an empty path must stop here.
    if (path.empty()) {
        throw PlaytestError("A chain names its cells: chain X,Y X,Y ...");
    }
    _finger.Drag(path);
}

void Interpreter::Autoplay(Arguments& /*arguments*/, JsonWriter& answer) {
    using Match3::Runtime::LevelCompletionState;
    if (!Board::FindGrid()) {
        throw PlaytestError("Autoplay needs a level.");
    }
    // A level is over once it is won, or lost and at rest: the last move's chips may still reach the goals while the
    // loss is pending, and what follows the loss waits for the player.
    const auto hasEnded = [] {
        const LevelCompletionState state = Board::CompletionState();
        return !Board::FindGrid() || state == LevelCompletionState::Succeeded ||
               state == LevelCompletionState::Failed || state == LevelCompletionState::Canceled ||
               (state == LevelCompletionState::Failing && Board::IsAtRest());
    };
    // Moves that the board did not count, one after another: a chain that it will never take.
    int refused = 0;
    constexpr int MostRefused = 3;
    for (std::optional<int> movesBefore;;) {
        // Waiting for either outcome matters: once the level has ended the board may take no more
        // chains, and waiting for that alone would run into the time limit.
        _session.RunUntil("the board to take a chain", [&] { return hasEnded() || Board::IsWaitingForChain(); });
        if (hasEnded()) {
            break;
        }
        // With 12 moves left before a drag and still 12 after it, `refused` goes up by one; at 11
        // it returns to 0. The first pass has nothing to compare and leaves it at 0. Three
        // uncounted drags in a row end the command on the next pass.
        refused = movesBefore && Board::MovesLeft() == movesBefore ? refused + 1 : 0;
        if (refused >= MostRefused) {
            throw PlaytestError("The board takes none of the chains chosen for it.");
        }
        movesBefore = Board::MovesLeft();
        const std::vector<Vector2Int> chain = ChainChoice::Choose();
        if (chain.empty()) {
            throw PlaytestError("The board offers no chain.");
        }
        std::vector<Vector2> path;
        path.reserve(chain.size());
        for (const Vector2Int& cell : chain) {
            path.push_back(Board::ScreenPositionOf(cell));
        }
        _finger.Drag(path);
    }
    // Any ending other than Succeeded is answered with false. It is a result and not an error, so
    // a lost level does not make the run fail.
    WriteMember(answer, "won", Board::CompletionState() == LevelCompletionState::Succeeded);
    answer.Name("moves");
    if (const std::optional<int> moves = Board::MovesLeft()) {
        answer.Value(*moves);
    } else {
        answer.Null();
    }
}

void Interpreter::PlayMonkey(Arguments& arguments, JsonWriter& /*answer*/) {
    // The count is in actions, not frames: a pause runs many frames, while a tap that is held back
    // runs none.
    for (int action = arguments.Count(); action > 0; --action) {
        _monkey.Act();
    }
}

void Interpreter::Enter(Arguments& arguments, JsonWriter& /*answer*/) {
    const int room = arguments.Count();
    _session.RunUntil("the rooms screen to take input", [] { return IsRoomsScreenTakingInput(); });
    // Looks the carousel up anew at each use instead of holding on to one found earlier.
    const auto swiper = [] { return SceneManager::FindFirst<Game::Runtime::UIRoomSwiper>(); };
    // Rooms count from 0, so with 5 rooms the last valid number is 4.
    if (room >= std::ssize(swiper()->RoomElements())) {
        throw PlaytestError(fmt::format("There are {} rooms.", swiper()->RoomElements().size()));
    }
    // A swipe across most of the screen moves one room; the carousel takes the next only once it is still.
    const Vector2 size(Screen::Size());
    // On a screen of 540x960 the two points are (432, 480) and (108, 480), a swipe of 324 pixels.
    const Vector2 right(size.x * 0.8F, size.y * 0.5F);
    const Vector2 left(size.x * 0.2F, size.y * 0.5F);
    // The rooms may still be sliding from an earlier swipe, and would let the first one go unnoticed.
    _session.RunUntil("the rooms to slide", [&swiper] { return !swiper()->IsMoving(); });
    // The direction is worked out again on each pass, so going from room 1 to 3 takes two swipes
    // from right to left, and a swipe that went too far would be followed by one back. A swipe
    // that changes nothing ends in an error, which keeps the loop from running forever.
    while (swiper()->CurrentRoomId() != room) {
        const bool isAhead = swiper()->CurrentRoomId() < room;
        const int before = swiper()->CurrentRoomId();
        _finger.Swipe(isAhead ? right : left, isAhead ? left : right, 0.2);
        _session.RunUntil("the rooms to slide", [&swiper] { return !swiper()->IsMoving(); });
        if (swiper()->CurrentRoomId() == before) {
            throw PlaytestError(fmt::format("The rooms screen does not move on from room {}.", before));
        }
    }
    // Throws if no active object of that name is on the screen.
    _finger.Tap("Play");
    _session.RunUntil("the board to take a chain", [] { return Board::IsWaitingForChain(); });
}

void Interpreter::Stats(Arguments& /*arguments*/, JsonWriter& answer) {
    // Taking the statistics also clears them, so the frame figures cover the time since the
    // previous "stats". The live objects and the memory are readings of this moment.
    const FrameStats stats = _session.TakeStats();
    WriteMember(answer, "frames", stats.frames);
    WriteMember(answer, "frameMsMean", ToThousandths(stats.meanMs));
    WriteMember(answer, "frameMsP99", ToThousandths(stats.p99Ms));
    WriteMember(answer, "frameMsMax", ToThousandths(stats.maxMs));
    WriteMember(answer, "drawCallsMax", stats.drawCallsMax);
    WriteMember(answer, "liveObjects", Object::LiveCount());
    WriteMember(answer, "rssMb", ToThousandths(ResidentMegabytes()));
}

void Interpreter::Leave(Arguments& /*arguments*/, JsonWriter& /*answer*/) {
    if (!Board::FindGrid()) {
        throw PlaytestError("There is no level to leave.");
    }
    // Each press waits for the next thing to press, and takes effect before the next is looked for.
    constexpr int MostPresses = 5;
    // From a running level the usual way is options, exit, leave: three presses. The limit of five
    // leaves room for closing a popup first, and fails only if the rooms are still not ready after
    // the fifth press.
    for (int presses = 0; !IsRoomsScreenTakingInput(); ++presses) {
        if (presses == MostPresses) {
            throw PlaytestError(fmt::format("{} presses have not led out of the level.", MostPresses));
        }
        _session.RunUntil("a way out of the level",
                          [] { return IsRoomsScreenTakingInput() || FindWayOut().has_value(); });
        // Asked again because the wait may have ended with the rooms ready and nothing left to
        // press.
        if (const std::optional<WayOut> wayOut = FindWayOut()) {
            _finger.Tap(wayOut->position);
            // The step's name is compared and not its position, so a button that moves while it
            // animates is not mistaken for the next one. Having nothing to press also counts as an
            // effect, as while a popup closes.
            _session.RunUntil(fmt::format("the press on '{}' to take effect", wayOut->step), [&wayOut] {
                const std::optional<WayOut> next = FindWayOut();
                return IsRoomsScreenTakingInput() || !next || next->step != wayOut->step;
            });
        }
    }
}

}

/*
 * Chooses random actions by weight and carries them out through the finger and the session. The
 * choices, positions, lengths and pauses are drawn from one generator, so adding, removing or
 * reordering a draw changes everything that follows for the same seed. Before a finger goes down,
 * its first point is checked against the quit popup.
 */
#include "Tools/Playtest/Monkey.h"

#include "Core/Popups/ClosePopupTriggers.h"
#include "Core/Popups/Popup.h"
#include "Core/Popups/PopupSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Button.h"
#include "Engine/Rendering/Screen.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Grid/GridSystem.h"
#include "Tools/Playtest/Board.h"

namespace Kestrane::Playtest {
namespace {

/// The popup that asks whether to end the game.
constexpr std::string_view QuitPopup = "ExitConfrimPopup";
constexpr int LongestDrag = 6;

}

Monkey::Monkey(Session& session, Finger& finger)
    : _session(session), _finger(finger), _draws(session.Settings().seed) {}

void Monkey::Act() {
    // Out of 100: 35 taps, 15 drags anywhere, 25 drags over the board, 17 pauses and 8 sleeps.
    const int roll = Below(100);
    if (roll < 35) {
        TapSomewhere();
    } else if (roll < 50) {
        DragSomewhere();
    } else if (roll < 75) {
        DragOverBoard();
    } else if (roll < 92) {
        Pause();
    } else {
        Sleep();
    }
}

float Monkey::Between(float min, float max) {
    // Scales a draw linearly; the lowest possible draw gives `min` and the highest gives `max`.
    return min + (max - min) * static_cast<float>(_draws() - std::mt19937::min()) /
                     static_cast<float>(std::mt19937::max() - std::mt19937::min());
}

int Monkey::Below(int count) {
    // Gives 0 to count - 1; count must be above 0, as the remainder by zero is undefined.
    return static_cast<int>(_draws() % static_cast<std::uint32_t>(count));
}

Vector2 Monkey::AnywhereOnScreen() {
    // The braces guarantee that x is drawn before y, which keeps runs repeatable.
    return {Between(0, static_cast<float>(Screen::Width() - 1)), Between(0, static_cast<float>(Screen::Height() - 1))};
}

bool Monkey::WouldQuit(Vector2 position) {
    const Ref<PopupSystem> popups = SceneManager::FindFirst<PopupSystem>(Inactive::Include);
    const Ref<Transform> hit = Input::HitTest(position);
    if (!popups || !hit) {
        return false;
    }
    const bool isOnQuitPopup = std::ranges::any_of(popups->PopupsStack(), [&](const Ref<Popup>& popup) {
        return popup && popup->GetType().Name() == QuitPopup && hit->IsChildOf(*popup->GetTransform());
    });
    if (!isOnQuitPopup) {
        return false;
    }
    // Climbs from what was hit to the nearest button, and that button decides. Where there is
    // none, the press is harmless.
    for (Ref<Transform> at = hit; at; at = at->Parent()) {
        if (at->GetGameObject()->GetComponent<Button>()) {
            return !at->GetGameObject()->GetComponent<ClosePopupWithButtonPressed>();
        }
    }
    return false;
}

void Monkey::TapSomewhere() {
    if (const Vector2 position = AnywhereOnScreen(); !WouldQuit(position)) {
        _finger.Tap(position);
    }
}

void Monkey::DragSomewhere() {
    std::vector<Vector2> path{AnywhereOnScreen()};
    // Tests the first point, where the finger goes down.
    if (WouldQuit(path.front())) {
        return;
    }
    for (int step = 1 + Below(LongestDrag); step > 0; --step) {
        path.push_back(AnywhereOnScreen());
    }
    _finger.Drag(path);
}

void Monkey::DragOverBoard() {
    const Ref<GridSystem> grid = Board::FindGrid();
    // An empty grid must be caught here, because Below cannot take 0.
    if (!grid || grid->Cells().empty()) {
        DragSomewhere();
        return;
    }
    // A walk from cell to neighbouring cell, which is what makes a chain when the colours agree.
    const auto& cells = grid->Cells();
    Ref<CellComponent> cell = cells[static_cast<std::size_t>(Below(static_cast<int>(cells.size())))];
    std::vector<Vector2> path{Input::ScreenPositionOf(*cell->GetGameObject())};
    if (WouldQuit(path.front())) {
        return;
    }
    for (int step = 1 + Below(LongestDrag); step > 0; --step) {
        // Each axis moves by -1, 0 or 1, so diagonals count and the walk may stay where it is. A
        // step off the grid or onto a missing cell is dropped, which leaves the drag shorter.
        const Vector2Int next = cell->GridPosition() + Vector2Int(Below(3) - 1, Below(3) - 1);
        if (const Ref<CellComponent> neighbour = grid->IsInBounds(next) ? grid->GetCell(next) : nullptr) {
            cell = neighbour;
            path.push_back(Input::ScreenPositionOf(*cell->GetGameObject()));
        }
    }
    _finger.Drag(path);
}

void Monkey::Pause() {
    _session.RunFor(Between(0.05F, 1.0F));
}

void Monkey::Sleep() {
    // The game gets a frame to notice the loss of focus, runs on without it for 0.1 to 2 s, and
    // gets another frame after waking.
    Application::ReportFocus(false);
    _session.RunFrame();
    _session.RunFor(Between(0.1F, 2.0F));
    Application::ReportFocus(true);
    _session.RunFrame();
}

}

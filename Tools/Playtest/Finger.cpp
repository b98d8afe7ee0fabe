/*
 * Turns presses, moves and lifts into input reports and runs a session frame after each, so the
 * game sees them one at a time. Taps, drags and swipes are all built from Press, Move and Release,
 * which share `_isDown`. Tapping by name first looks for a match that a hit test confirms.
 */
#include "Tools/Playtest/Finger.h"

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Screen.h"

#include <fmt/format.h>

namespace Kestrane::Playtest {

std::vector<Ref<GameObject>> Finger::FindObjects(std::string_view name) {
    std::vector<Ref<GameObject>> objects;
    for (const Ref<Transform>& transform : SceneManager::FindAll<Transform>()) {
        if (transform->GetGameObject()->Name() == name) {
            objects.push_back(transform->GetGameObject());
        }
    }
    return objects;
}

std::optional<Vector2> Finger::FindReachable(std::string_view name) {
    for (const Ref<GameObject>& object : FindObjects(name)) {
        const Vector2 position = Input::ScreenPositionOf(*object);
        // The hit test says what lies on top there; a hit on a descendant of the object counts as
        // reaching it.
        const Ref<Transform> hit = Screen::SafeArea().Contains(position) ? Input::HitTest(position) : nullptr;
        if (hit && hit->IsChildOf(*object->GetTransform())) {
            return position;
        }
    }
    return std::nullopt;
}

void Finger::Press(Vector2 position) {
    if (_isDown) {
        Release();
    }
    _isDown = true;
    Input::ReportPress(position);
    _session.RunFrame();
}

void Finger::Move(Vector2 position) {
    Input::ReportMove(position);
    _session.RunFrame();
}

void Finger::Release() {
    _isDown = false;
    Input::ReportRelease();
    _session.RunFrame();
}

void Finger::Tap(Vector2 position) {
    Press(position);
    Release();
}

void Finger::Tap(std::string_view name) {
    if (const std::optional<Vector2> position = FindReachable(name)) {
        Tap(*position);
        return;
    }
    // No match can be reached, so the press goes to the first one on the screen, and whatever
    // covers it takes the press.
    for (const Ref<GameObject>& object : FindObjects(name)) {
        if (const Vector2 position = Input::ScreenPositionOf(*object); Screen::SafeArea().Contains(position)) {
            Tap(position);
            return;
        }
    }
    throw PlaytestError(fmt::format("No active object named '{}' is on the screen.", name));
}

void Finger::Drag(std::span<const Vector2> path) {
    // The path needs at least one point; callers check for an empty one.
    Press(path.front());
    for (const Vector2& position : path.subspan(1)) {
        Move(position);
    }
    Release();
}

void Finger::Swipe(Vector2 from, Vector2 to, double seconds) {
    // With frames of 1/60 s, 0.2 s makes 12 steps: a press at `from`, 12 moves and a lift, 14
    // frames in all.
    const long steps = std::max(2L, std::lround(seconds / _session.Settings().frameSeconds));
    std::vector<Vector2> path;
    for (long step = 0; step <= steps; ++step) {
        path.push_back(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Drag(path);
}

}

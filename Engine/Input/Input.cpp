/*
 * Passes the static input calls on to the one `InputDispatcher` service, which holds the state.
 * Host reports are only queued here and take effect when the dispatcher drains them in the frame's
 * input phase, while cancelling, suspending and exclusive targets act at once. Hit tests join
 * interface, colliders and main camera into one list, front to back.
 */
#include "Engine/Input/Input.h"

#include "Engine/Input/Collider2D.h"
#include "Engine/Input/InputDispatcher.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Camera.h"

namespace Kestrane::Engine {

namespace {

InputDispatcher& Dispatcher() {
    return Services::Get<InputDispatcher>();
}

}

void Input::ReportPress(Vector2 position, int finger) {
    Dispatcher()._reports.push_back(
        {.kind = InputDispatcher::Report::Kind::Press, .finger = finger, .position = position});
}

void Input::ReportMove(Vector2 position, int finger) {
    Dispatcher()._reports.push_back(
        {.kind = InputDispatcher::Report::Kind::Move, .finger = finger, .position = position});
}

void Input::ReportRelease(int finger) {
    // Carries no position: the pointer ends where its last press or move put it.
    Dispatcher()._reports.push_back({.kind = InputDispatcher::Report::Kind::Release, .finger = finger});
}

void Input::ReportKey(Key key) {
    Dispatcher()._reports.push_back({.kind = InputDispatcher::Report::Kind::KeyDown, .key = key});
}

void Input::ReportText(std::string text) {
    Dispatcher()._reports.push_back({.kind = InputDispatcher::Report::Kind::Typing, .text = std::move(text)});
}

std::span<const Pointer> Input::PressedPointers() {
    return Dispatcher()._pointers;
}

Vector2 Input::PointerPosition() {
    // With nothing pressed, the last position still follows moves, so a hovering mouse is seen.
    return PressedPointers().empty() ? Dispatcher()._lastPosition : PressedPointers().front().position;
}

bool Input::WasPointerPressed() {
    return Dispatcher()._wasPressed;
}

bool Input::WasPointerReleased() {
    return Dispatcher()._wasReleased;
}

bool Input::WasKeyPressed(Key key) {
    const std::vector<Key>& keys = Dispatcher()._keysOfFrame;
    return std::ranges::find(keys, key) != keys.end();
}

Vector2 Input::DevicePointerPosition() {
    return Dispatcher()._devicePointer;
}

bool Input::IsDevicePointerDown() {
    return Dispatcher()._isDevicePointerDown;
}

Event<const Pointer&>& Input::PointerPressed() {
    return Dispatcher()._pressed;
}

Event<const Pointer&>& Input::PointerUpdated() {
    return Dispatcher()._updated;
}

Event<const Pointer&>& Input::PointerReleased() {
    return Dispatcher()._released;
}

Event<Key>& Input::KeyPressed() {
    return Dispatcher()._keyPressed;
}

Event<const std::string&>& Input::TextEntered() {
    return Dispatcher()._textEntered;
}

void Input::SetExclusiveTargets(std::vector<Ref<Transform>> targets) {
    // Replaces the whole list. It is consulted when a press is hit-tested and offered, so pointers
    // already down keep their followers.
    Dispatcher()._exclusiveTargets = std::move(targets);
}

bool Input::HasExclusiveTargets() {
    return !Dispatcher()._exclusiveTargets.empty();
}

void Input::CancelPointer(int id, bool pressAgain) {
    InputDispatcher& dispatcher = Dispatcher();
    if (const auto index = dispatcher.IndexOfPointer(id)) {
        // Finger and position are copied first, because the cancel erases the pointer they are
        // read from.
        const int finger = dispatcher._fingers[*index];
        const Vector2 position = dispatcher._pointers[*index].position;
        dispatcher.Cancel(id);
        if (pressAgain) {
            // Goes through a full press: a new id, a new hit test and a new offer to handlers,
            // with the travel back at 0.
            dispatcher.Press(finger, position);
        }
    }
}

void Input::SetSuspended(bool isSuspended) {
    // Set before the cancels, so that a handler that presses again from its cancel callback is
    // already refused.
    Dispatcher()._isSuspended = isSuspended;
    if (isSuspended) {
        Dispatcher().CancelAll();
    }
}

bool Input::IsSuspended() {
    return Dispatcher()._isSuspended;
}

Ref<Transform> Input::HitTest(Vector2 position) {
    std::vector<Ref<Transform>> hits = Canvas::HitsAt(position);
    if (const Ref<Camera> camera = Camera::Main()) {
        for (const Ref<Collider2D>& collider : Physics2D::OverlapPointAll(camera->ScreenToWorldPoint({position, 0}))) {
            hits.push_back(collider->GetTransform());
        }
        // Added last, so the camera is the target only where no allowed interface object or
        // collider is hit.
        hits.push_back(camera->GetTransform());
    }
    // Takes the first allowed hit, not the first hit: an object in front that the exclusive
    // targets rule out does not shield an allowed one behind it.
    const auto hit =
        std::ranges::find_if(hits, [](const Ref<Transform>& target) { return Dispatcher().IsAllowed(*target); });
    return hit == hits.end() ? nullptr : *hit;
}

Vector2 Input::ScreenPositionOf(const GameObject& object) {
    Vector3 world = object.GetTransform()->Position();
    if (const Ref<RectTransform> rect = object.GetTransform().As<RectTransform>()) {
        // The position of a rectangle is its pivot, which may lie on an edge or outside it, so the
        // centre is used.
        world = rect->TransformPoint({rect->GetRect().Center(), 0});
    } else if (const Ref<Collider2D> collider = object.GetComponent<Collider2D>()) {
        world = collider->WorldCenter();
    }
    // Interface objects go through their canvas, whose camera may differ from the main one or be
    // absent.
    if (const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>()) {
        return canvas->WorldToScreenPoint(world);
    }
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera, world units are taken as pixels.
    return camera ? camera->WorldToScreenPoint(world) : world;
}

}

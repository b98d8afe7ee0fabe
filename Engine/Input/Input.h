#pragma once

#include "Engine/Engine.h"
#include "Engine/Input/Pointer.h"

namespace Kestrane::Engine {

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, Space, F1 };

/// Pointers, keys and text. The host reports them at any time; the game sees them, in order, in the next frame's
/// input phase. A press or a release gets a frame to itself, so that code which polls misses neither end of a swipe.
class Input {
public:
    // What the host calls. `finger` is the device's number for the touch; positions are pixels from the lower left.
    static constexpr int MouseFinger = -1;
    static void ReportPress(Vector2 position, int finger = MouseFinger);
    static void ReportMove(Vector2 position, int finger = MouseFinger);
    /// Where it was last reported.
    static void ReportRelease(int finger = MouseFinger);
    /// A key went down, or repeats.
    static void ReportKey(Key key);
    static void ReportText(std::string text);

    /// Oldest first.
    static std::span<const Pointer> PressedPointers();
    static int TouchCount() { return static_cast<int>(PressedPointers().size()); }
    /// Of the oldest pressed pointer; else where the mouse or the last finger was.
    static Vector2 PointerPosition();
    /// Whether the first pointer went down, or the last came up, in this frame.
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static bool WasKeyPressed(Key key);
    /// Where the mouse or the first finger is, and whether it is down, as the device reports it, suspended or not: for
    /// the debug interface, which takes the input that the game does not.
    static Vector2 DevicePointerPosition();
    static bool IsDevicePointerDown();

    /// Raised for every press, move and release, wherever it falls. A cancelled pointer is released too.
    static Event<const Pointer&>& PointerPressed();
    static Event<const Pointer&>& PointerUpdated();
    static Event<const Pointer&>& PointerReleased();
    static Event<Key>& KeyPressed();
    static Event<const std::string&>& TextEntered();

    /// While there are any, new presses reach only these objects and what is under them.
    static void SetExclusiveTargets(std::vector<Ref<Transform>> targets);
    static void ClearExclusiveTargets() { SetExclusiveTargets({}); }
    static bool HasExclusiveTargets();

    /// Takes a pointer from whatever follows it. With `pressAgain` it comes back at once, as a new press.
    static void CancelPointer(int id, bool pressAgain = false);
    /// Suspending cancels all pointers, and ignores presses from then on. Keys still arrive.
    static void SetSuspended(bool isSuspended);
    static bool IsSuspended();

    /// The object that a press there would land on: the interface first, then colliders, then the main camera.
    static Ref<Transform> HitTest(Vector2 position);
    /// Where to press to land on an object: the middle of its rectangle or collider, else its position.
    static Vector2 ScreenPositionOf(const GameObject& object);
};

}

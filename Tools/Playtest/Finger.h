#pragma once

#include "Tools/Playtest/Session.h"

namespace Kestrane::Playtest {

/// The player's finger. Each step takes a frame; positions are the screen's pixels, from the lower left.
class Finger {
public:
    explicit Finger(Session& session) : _session(session) {}

    /// The active objects of that name, in the scenes' order.
    static std::vector<Ref<GameObject>> FindObjects(std::string_view name);
    /// Where a press would land on an object of that name; empty while all are covered or off the screen.
    static std::optional<Vector2> FindReachable(std::string_view name);

    /// Lifts first if it is down.
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();

    void Tap(Vector2 position);
    /// Over an object, even a covered one. Throws `PlaytestError` if there is none on the screen.
    void Tap(std::string_view name);
    /// Presses at the first point, goes through the others and lifts.
    void Drag(std::span<const Vector2> path);
    void Swipe(Vector2 from, Vector2 to, double seconds);

private:
    Session& _session;
    bool _isDown = false;
};

}

#pragma once

#include "Tools/Playtest/Finger.h"

#include <random>

namespace Kestrane::Playtest {

/// Plays at random, as a child handed the phone would: taps, drags over the board and elsewhere, short pauses and the
/// phone going to sleep and waking. Its draws come from the session's seed alone, so a run can be repeated. It never
/// confirms quitting the game: on the popup that asks, it presses only what closes the popup, or nothing.
class Monkey {
public:
    Monkey(Session& session, Finger& finger);

    /// One random action.
    void Act();

private:
    float Between(float min, float max);
    int Below(int count);
    Vector2 AnywhereOnScreen();
    /// Whether a press there would land on a button of the quit popup that does not just close it.
    static bool WouldQuit(Vector2 position);

    void TapSomewhere();
    void DragSomewhere();
    void DragOverBoard();
    void Pause();
    void Sleep();

    Session& _session;
    Finger& _finger;
    std::mt19937 _draws;
};

}

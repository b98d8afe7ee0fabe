#pragma once

#include "Tools/Playtest/Answer.h"
#include "Tools/Playtest/Arguments.h"
#include "Tools/Playtest/Board.h"
#include "Tools/Playtest/Finger.h"
#include "Tools/Playtest/Monkey.h"

namespace Kestrane::Playtest {

/// Carries out the playtest commands on a session of its own.
class Interpreter {
public:
    explicit Interpreter(SessionSettings settings);

    /// Answers with one line of JSON: `{"ok":true,…}` or `{"ok":false,"error":"…"}`.
    std::string Execute(std::string_view line);
    /// No command has failed, and the game has logged no error.
    bool HasSucceeded() const { return !_hasFailed && _session.LoggedErrors().empty(); }
    Session& GetSession() { return _session; }

private:
    void Dispatch(Arguments arguments, JsonWriter& answer);

    void Wait(Arguments& arguments, JsonWriter& answer);
    void Stall(Arguments& arguments, JsonWriter& answer);
    void Press(Arguments& arguments, JsonWriter& answer);
    void Move(Arguments& arguments, JsonWriter& answer);
    void Release(Arguments& arguments, JsonWriter& answer);
    void PressKey(Arguments& arguments, JsonWriter& answer);
    void TypeText(Arguments& arguments, JsonWriter& answer);
    void Tap(Arguments& arguments, JsonWriter& answer);
    void Focus(Arguments& arguments, JsonWriter& answer);
    void ReportLowMemory(Arguments& arguments, JsonWriter& answer);
    void Screenshot(Arguments& arguments, JsonWriter& answer);
    void Stats(Arguments& arguments, JsonWriter& answer);
    void State(Arguments& arguments, JsonWriter& answer);
    void Chain(Arguments& arguments, JsonWriter& answer);
    void Leave(Arguments& arguments, JsonWriter& answer);
    void Autoplay(Arguments& arguments, JsonWriter& answer);
    void PlayMonkey(Arguments& arguments, JsonWriter& answer);
    /// From the rooms screen: swipes to that room, plays it and waits for its board.
    void Enter(Arguments& arguments, JsonWriter& answer);

    Session _session;
    Finger _finger{_session};
    Board _board;
    Monkey _monkey{_session, _finger};
    bool _hasFailed = false;
};

}

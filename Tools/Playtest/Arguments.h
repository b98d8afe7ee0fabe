#pragma once

#include "Tools/Playtest/Session.h"

namespace Kestrane::Playtest {

/// The words of one command line, taken from the front. What is missing or malformed is a `PlaytestError`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    std::string Word();
    /// All that is left, spaces included.
    std::string Rest();
    /// Not negative.
    int Count();
    double Seconds();
    /// "X Y" from the top left, as a position on the screen.
    Vector2 Position();
    /// "X,Y".
    Vector2Int Coordinates();
    /// Nothing may be left.
    void End() const;

private:
    std::string_view _rest;
};

}

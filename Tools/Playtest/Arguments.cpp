/*
 * Takes a command line apart word by word from the front, turning words into numbers, screen
 * positions or cells. The readers go through Word, which goes through Rest, so a missing argument
 * is reported in one place. The object keeps only a view of the line, so the caller's text must
 * outlive it.
 */
#include "Tools/Playtest/Arguments.h"

#include "Engine/Rendering/Screen.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Strings.h"

#include <fmt/format.h>

namespace Kestrane::Playtest {
namespace {

constexpr int LargestArgument = 1'000'000;

template <class T>
T ReadArgument(std::string_view word, T least, std::string_view what) {
    const std::optional<T> number = TryParse<T>(word);
    // Written as a negated range test so that a NaN, which fails every comparison, is refused too.
    // The upper limit is the same for every type.
    if (!number || !(*number >= least && *number <= LargestArgument)) {
        throw PlaytestError(fmt::format("'{}' is not {}.", word, what));
    }
    return *number;
}

}

Arguments::Arguments(std::string_view line) : _rest(Strings::Trim(line)) {}

bool Arguments::Accept(std::string_view word) {
    // The word is taken from a copy, so a mismatch leaves this object where it was.
    if (Arguments after = *this; !IsEmpty() && after.Word() == word) {
        *this = after;
        return true;
    }
    return false;
}

std::string Arguments::Word() {
    const std::string_view line = _rest;
    // Rest throws on an empty line and otherwise empties `_rest`, which the next line refills:
    // "tap 3,4" gives "tap" and leaves "3,4".
    std::string word = Rest().substr(0, line.find_first_of(" \t"));
    _rest = Strings::Trim(line.substr(word.size()));
    return word;
}

std::string Arguments::Rest() {
    if (IsEmpty()) {
        throw PlaytestError("An argument is missing.");
    }
    return std::string(std::exchange(_rest, {}));
}

int Arguments::Count() {
    return ReadArgument(Word(), 0, "a count");
}

double Arguments::Seconds() {
    return ReadArgument(Word(), 0.0, "a number of seconds");
}

Vector2 Arguments::Position() {
    const auto x = ReadArgument<float>(Word(), -LargestArgument, "a number");
    const auto y = ReadArgument<float>(Word(), -LargestArgument, "a number");
    // Turns a distance from the top into one from the bottom: on a screen 960 high, 100 becomes
    // 860.
    return {x, static_cast<float>(Screen::Height()) - y};
}

Vector2Int Arguments::Coordinates() {
    const std::string word = Word();
    const std::vector<std::string> parts = Strings::Split(word, ',');
    if (parts.size() != 2) {
        throw PlaytestError(fmt::format("'{}' is not a cell: write X,Y.", word));
    }
    return {ReadArgument(parts[0], -LargestArgument, "a column"), ReadArgument(parts[1], -LargestArgument, "a row")};
}

void Arguments::End() const {
    if (!IsEmpty()) {
        throw PlaytestError(fmt::format("'{}' is one argument too many.", _rest));
    }
}

}

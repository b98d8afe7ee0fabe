/*
 * Turns version text into four numbers and back.
 */
#include "Core/Saves/Version.h"

#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Strings.h"

#include <algorithm>

namespace Kestrane::Core::Runtime::inline Saves {

Version Version::Parse(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(text, '.')) {
        // A piece that is no number becomes -1, so the check below refuses it together with a
        // negative one.
        numbers.push_back(TryParse<int>(piece).value_or(-1));
    }
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
        throw FormatError("The text '" + std::string(text) + "' is not a version.");
    }
    // Padding has to follow that check, which would refuse the -1: 1.2 ends as 1, 2, -1, -1.
    numbers.resize(4, -1);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Version::ToString() const {
    std::string text = std::to_string(major);
    for (const int number : {minor, build, revision}) {
        if (number >= 0) {
            text += "." + std::to_string(number);
        }
    }
    return text;
}

}

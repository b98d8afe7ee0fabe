/*
 * Fills the template of a version 4 UUID with digits from std::random_device; the y place is kept
 * to 8, 9, a or b, the variant digits.
 */
#include "Engine/Strings/Guid.h"

#include <random>
#include <string_view>

namespace Kestrane::Engine::Guid {

std::string New() {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::random_device entropy;
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : text) {
        if (place == 'x') {
            place = Digits[entropy() % 16];
        } else if (place == 'y') {
            place = Digits[8 + entropy() % 4];
        }
    }
    return text;
}

}

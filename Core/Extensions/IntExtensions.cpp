/*
 * Turns a byte count into text in a chosen unit, then swaps the decimal point for a comma when the
 * device's culture name begins with one of a fixed set of language codes.
 */
#include "Core/Extensions/IntExtensions.h"

#include "Engine/Device/DeviceFacts.h"
#include "Engine/Strings/Format.h"

namespace Kestrane::Core::Runtime::inline Extensions {

namespace {

bool WritesDecimalComma(std::string_view cultureName) {
    constexpr std::array Languages{"af", "be", "bg", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi",
                                   "fo", "fr", "hr", "hu", "id", "is", "it", "lt", "lv", "nb", "nl", "no",
                                   "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk", "vi"};
    // Without a hyphen the whole name is compared, so "pt" and "pt-BR" both look up "pt".
    return std::ranges::find(Languages, cultureName.substr(0, cultureName.find('-'))) != Languages.end();
}

}

std::string IntExtensions::ToSize(std::int64_t value, SizeUnits unit) {
    // The unit's place in the enum is the power of 1024: 1536 bytes in KB is 1536 / 1024, written
    // 1.50.
    std::string text = FormatNumber(static_cast<double>(value) / std::pow(1024.0, static_cast<int>(unit)), "0.00");
    if (WritesDecimalComma(Services::Get<DeviceFacts>().cultureName)) {
        std::ranges::replace(text, '.', ',');
    }
    return text;
}

}

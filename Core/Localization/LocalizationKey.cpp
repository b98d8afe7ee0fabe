/*
 * Finds a text by locale and turns a missing entry into an empty string, so callers can test for
 * emptiness instead of handling an error.
 */
#include "Core/Localization/LocalizationKey.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Localization {

KESTRANE_TYPE(LocalizationKey);

void LocalizationKey::Describe(Type<LocalizationKey>& type) {
    type.Is<BaseScriptableObject>().Field("_localization", &LocalizationKey::_localization);
}

std::string LocalizationKey::Localize(const std::shared_ptr<Locale>& locale) const {
    if (std::optional<std::string> text = _localization.TryGetValue(locale)) {
        return std::move(*text);
    }
    // A null locale that finds no entry gets a message of its own, because `LocalCode` can't be
    // called on it.
    Log::Warning(
        locale ? fmt::format("LocalizationKey {} is not found for {}", Name(), locale->LocalCode()) : "Locale is null",
        this);
    return {};
}

}

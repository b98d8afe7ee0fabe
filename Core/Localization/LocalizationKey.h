#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Localization/Locale.h"

namespace Kestrane::Core::Runtime::inline Localization {

/// One text, in each language.
class LocalizationKey final : public BaseScriptableObject {
public:
    using LocalizationMap = KeyValueList<std::shared_ptr<Locale>, std::string>;

    static void Describe(Type<LocalizationKey>& type);

    /// Warns, and is empty, for a locale that it lacks.
    std::string Localize(const std::shared_ptr<Locale>& locale) const;

private:
    LocalizationMap _localization;
};

}

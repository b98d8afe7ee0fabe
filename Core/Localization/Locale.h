/*
 * Defines a language as an asset that pairs a text code with the platform's own language value,
 * and the container type that lists such assets.
 */
#pragma once

#include "Core/Containers/ScriptableObjectContainer.h"
#include "Engine/Device/SystemLanguage.h"

namespace Kestrane::Core::Runtime::inline Localization {

/// A language of the game. Saves hold its asset id.
class Locale final : public BaseScriptableObject {
public:
    static void Describe(Type<Locale>& type);

    const std::string& LocalCode() const { return _localCode; }
    SystemLanguage Language() const { return _language; }

private:
    std::string _localCode;
    // Stays `Unknown` for an asset whose data sets no language.
    SystemLanguage _language = SystemLanguage::Unknown;
};

class LocaleContainer final : public ScriptableObjectContainer<Locale> {};

}

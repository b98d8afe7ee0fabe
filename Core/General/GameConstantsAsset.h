/*
 * Builds each page address on request from one shared base and a postfix of its own, so changing
 * the base moves all three.
 */
#pragma once

#include "Core/Base/BaseScriptableObject.h"

namespace Kestrane::Core::Runtime::inline General {

/// The addresses of the game's legal pages.
class GameConstantsAsset final : public BaseScriptableObject {
public:
    static void Describe(Type<GameConstantsAsset>& type);

    // The slash is added here: "a" and "b" give "a/b", and a base that ended in a slash would give
    // two.
    std::string PrivacyPolicyURL() const { return _gameWebURL + "/" + _privacyPolicyWebURLPostfix; }
    std::string TermsOfUsageURL() const { return _gameWebURL + "/" + _termsOfUsageWebURLPostfix; }
    std::string EulaURL() const { return _gameWebURL + "/" + _eulaWebURLPostfix; }

private:
    std::string _gameWebURL;
    std::string _privacyPolicyWebURLPostfix;
    std::string _termsOfUsageWebURLPostfix;
    std::string _eulaWebURLPostfix;
};

}

/*
 * Puts a provider's current value in place of its key word, found by a regular expression made
 * from the caller's format.
 */
#include "Core/KeyWords/KeyWordReplacementProvider.h"

#include "Engine/Strings/Format.h"
#include "Engine/Strings/Regex.h"

namespace Kestrane::Core::Runtime::inline KeyWords {

void KeyWordReplacementProvider::Describe(Type<KeyWordReplacementProvider>& type) {
    type.Is<BaseBehaviour>().Field("_keyWordBody", &KeyWordReplacementProvider::_keyWordBody);
}

void KeyWordReplacementProvider::Replace(const std::string& keyWordFormat, std::string& input) const {
    // With the format `\B@{0}\b` and the key word `level` the pattern is `\B@level\b`: it matches
    // in `At @level!`, but not in `@levels` or `a@level`.
    input = Regex(Format(keyWordFormat, _keyWordBody)).Replace(input, TargetValue());
}

KESTRANE_TYPE(SimpleKeyWordReplacementProvider);

void SimpleKeyWordReplacementProvider::Describe(Type<SimpleKeyWordReplacementProvider>& type) {
    type.Is<KeyWordReplacementProvider>().Field("_replaceToValue", &SimpleKeyWordReplacementProvider::_replaceToValue);
}

}

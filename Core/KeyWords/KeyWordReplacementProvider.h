#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline KeyWords {

/// Knows what one "@key_word" of a text stands for.
class KeyWordReplacementProvider : public BaseBehaviour {
public:
    static void Describe(Type<KeyWordReplacementProvider>& type);

    /// Without the "@".
    const std::string& KeyWord() const { return _keyWordBody; }
    virtual std::string TargetValue() const = 0;

    /// The value goes in as it is: it may be the player's own text.
    void Replace(const std::string& keyWordFormat, std::string& input) const;

    /// Set by the owning system. A provider calls it when its value has changed.
    Action<> TargetValueChanged;

private:
    std::string _keyWordBody = "key_word";
};

class SimpleKeyWordReplacementProvider final : public KeyWordReplacementProvider {
public:
    static void Describe(Type<SimpleKeyWordReplacementProvider>& type);

    std::string TargetValue() const override { return _replaceToValue; }

private:
    std::string _replaceToValue;
};

}

#pragma once

#include "Core/KeyWords/KeyWordReplacementProvider.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Core::Runtime::inline KeyWords {

/// A text whose key words are kept up to date.
class KeyWordsReplacement final : public Object {
public:
    KeyWordsReplacement(std::string original, std::string result)
        : _original(std::move(original)), _result(std::move(result)) {}

    const std::string& Original() const { return _original; }
    const std::string& Result() const { return _result; }
    void SetResult(std::string result);

    Event<> Updated;

private:
    std::string _original;
    std::string _result;
};

/// Replaces the key words of texts, longest first. Without listed providers it takes those on and below its object.
class KeyWordsReplacementSystem final : public BaseBehaviour {
public:
    static void Describe(Type<KeyWordsReplacementSystem>& type);

    std::string Replace(std::string input) const;
    /// The same object for the same text, for the rest of the run.
    std::shared_ptr<KeyWordsReplacement> GetReplacement(const std::string& input);

    void OnAfterDeserialize() override;

private:
    void Awake() override;
    void OnTargetValueChanged() const;

    std::string _keyWordFormat = R"(\B@{0}\b)";
    std::vector<Ref<KeyWordReplacementProvider>> _replacementProviders;
    OrderedMap<std::string, std::shared_ptr<KeyWordsReplacement>> _replacements;
};

}

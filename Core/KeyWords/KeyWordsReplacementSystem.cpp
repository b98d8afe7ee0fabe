/*
 * Runs texts through a list of providers and keeps the cached results current. `GetReplacement`
 * makes one shared object for each distinct text. When a provider reports a new value, every
 * cached text is built again, and those whose result differs raise `Updated`. `Awake` must have
 * run for this, as it orders the providers and connects their callbacks.
 */
#include "Core/KeyWords/KeyWordsReplacementSystem.h"

namespace Kestrane::Core::Runtime::inline KeyWords {

void KeyWordsReplacement::SetResult(std::string result) {
    // An equal result stays silent, so listeners are not made to redraw for a key word their text
    // does not contain.
    if (result != _result) {
        _result = std::move(result);
        Updated.Raise();
    }
}

KESTRANE_TYPE(KeyWordsReplacementSystem);

void KeyWordsReplacementSystem::Describe(Type<KeyWordsReplacementSystem>& type) {
    type.Is<BaseBehaviour>()
        .Field("_keyWordFormat", &KeyWordsReplacementSystem::_keyWordFormat)
        .Field("_replacementProviders", &KeyWordsReplacementSystem::_replacementProviders);
}

std::string KeyWordsReplacementSystem::Replace(std::string input) const {
    for (const Ref<KeyWordReplacementProvider>& provider : _replacementProviders) {
        // A text may be asked for before `Awake` has removed the empty references.
        if (provider) {
            provider->Replace(_keyWordFormat, input);
        }
    }
    return input;
}

std::shared_ptr<KeyWordsReplacement> KeyWordsReplacementSystem::GetReplacement(const std::string& input) {
    if (const std::shared_ptr<KeyWordsReplacement>* cached = _replacements.Find(input)) {
        return *cached;
    }
    return _replacements.Add(input, std::make_shared<KeyWordsReplacement>(input, Replace(input)));
}

void KeyWordsReplacementSystem::OnAfterDeserialize() {
    if (_replacementProviders.empty()) {
        _replacementProviders = GetComponentsInChildren<KeyWordReplacementProvider>();
    }
}

void KeyWordsReplacementSystem::Awake() {
    // Empty references go first, because the sort and the loop below read through each one.
    std::erase_if(_replacementProviders, [](const Ref<KeyWordReplacementProvider>& provider) { return !provider; });
    // Or "level" would take the front of "level-name".
    std::ranges::stable_sort(
        _replacementProviders, std::greater(),
        [](const Ref<KeyWordReplacementProvider>& provider) { return provider->KeyWord().size(); });
    for (const Ref<KeyWordReplacementProvider>& provider : _replacementProviders) {
        // A provider has room for one callback, so if two systems list it, only the last to wake
        // hears of its changes.
        provider->TargetValueChanged = {this, &KeyWordsReplacementSystem::OnTargetValueChanged};
    }
}

void KeyWordsReplacementSystem::OnTargetValueChanged() const {
    for (const std::shared_ptr<KeyWordsReplacement>& replacement : _replacements.Values()) {
        // Starts from the original, since the key words are already gone from the last result.
        replacement->SetResult(Replace(replacement->Original()));
    }
}

}

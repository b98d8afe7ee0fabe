/*
 * Keeps the key words of a text filled in while the component is enabled. OnEnable stores the
 * source text, and ReplaceKeyWords writes the result of a replacement that Replacement fetches for
 * it. That replacement's Updated event calls ReplaceKeyWords again, until OnDisable unsubscribes.
 */
#include "Game/KeyWords/KeyWordsTextReplacerPresenter.h"

#include "Core/KeyWords/KeyWordsReplacementSystem.h"
#include "Engine/Text/Text.h"

namespace Kestrane::Game::Runtime::inline KeyWords {

KESTRANE_TYPE(KeyWordsTextReplacerPresenter);

void KeyWordsTextReplacerPresenter::Describe(Type<KeyWordsTextReplacerPresenter>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_textPresenterComponent", &KeyWordsTextReplacerPresenter::_textPresenterComponent)
        .Method("ReplaceKeyWords", &KeyWordsTextReplacerPresenter::ReplaceKeyWords);
}

void KeyWordsTextReplacerPresenter::InjectDependencies(DependencyContainer& container) {
    _keyWordsReplacementSystem = container.Resolve<KeyWordsReplacementSystem>();
}

void KeyWordsTextReplacerPresenter::ReplaceKeyWords() {
    if (const std::shared_ptr<KeyWordsReplacement> replacement = Replacement()) {
        _textPresenterComponent->SetText(replacement->Result());
    }
}

void KeyWordsTextReplacerPresenter::OnEnable() {
    // The source must be stored before the first replacement overwrites the component's text;
    // later updates start from this copy.
    _presenterTextCache = _textPresenterComponent->GetText();
    ReplaceKeyWords();
}

void KeyWordsTextReplacerPresenter::OnDisable() {
    _presenterTextCache.clear();
    if (const std::shared_ptr<KeyWordsReplacement> replacement = std::exchange(_replacementCache, nullptr)) {
        replacement->Updated -= {this, &KeyWordsTextReplacerPresenter::ReplaceKeyWords};
    }
}

std::shared_ptr<KeyWordsReplacement> KeyWordsTextReplacerPresenter::Replacement() {
    if (!_presenterTextCache.empty()) {
        const Action<> replace(this, &KeyWordsTextReplacerPresenter::ReplaceKeyWords);
        if (_replacementCache) {
            // Unsubscribing first keeps the handler from being registered twice if the system
            // hands back the same object.
            _replacementCache->Updated -= replace;
        }
        _replacementCache = _keyWordsReplacementSystem->GetReplacement(_presenterTextCache);
        _replacementCache->Updated += replace;
    }
    // With no source text this is null after a disable, and ReplaceKeyWords then writes nothing.
    return _replacementCache;
}

}

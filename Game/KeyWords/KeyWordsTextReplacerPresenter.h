#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline KeyWords {
class KeyWordsReplacement;
class KeyWordsReplacementSystem;
}
namespace Kestrane::Engine {
class Text;
}

namespace Kestrane::Game::Runtime::inline KeyWords {

/// Fills the key words of a text in, and keeps them up to date while it is enabled. Each enabling starts again from
/// whatever the text holds then.
class KeyWordsTextReplacerPresenter final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<KeyWordsTextReplacerPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;

    void ReplaceKeyWords();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Asks the system anew for the replacement of the source text and follows that one.
    std::shared_ptr<KeyWordsReplacement> Replacement();

    Ref<Text> _textPresenterComponent;
    Ref<KeyWordsReplacementSystem> _keyWordsReplacementSystem;
    std::string _presenterTextCache;
    std::shared_ptr<KeyWordsReplacement> _replacementCache;
};

}

/*
 * Runs the life of an animated text: Show has the Text component lay the string out, clones symbol
 * objects from that layout and plays them in turn, and Hide plays them out and destroys them. The
 * state goes from Hidden through InProgress to Idle and back, and decides which of the two calls
 * may start. Both can be overtaken while they wait, so each takes a ticket from _runs and goes on
 * only while it is the latest. Dependencies must be injected before any symbol is destroyed.
 */
#include "Core/TextSymbols/AnimatedSymbolsCreator.h"

#include "Engine/Strings/Utf8.h"
#include "Engine/Text/Text.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline TextSymbols {

namespace {

/// Among an object's hide flags: it is made at run time and is no part of its scene's content.
constexpr int NotSavedWithScene = 4;

bool IsBlankCharacter(char32_t character) {
    // U+00A0 is the no-break space and U+3000 the ideographic one. A space outside this list
    // counts as visible.
    return std::u32string_view(U" \t\n\r\u00A0\u3000").find(character) != std::u32string_view::npos;
}

}

KESTRANE_TYPE(AnimatedSymbolsCreator);

void AnimatedSymbolsCreator::Describe(Type<AnimatedSymbolsCreator>& type) {
    using Self = AnimatedSymbolsCreator;
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_symbolTemplate", &Self::_symbolTemplate)
        .Field("_showAutomatically", &Self::_showAutomatically)
        .Field("_showTime", &Self::_showTime)
        .Field("_hideTime", &Self::_hideTime)
        .Field("_skipWhitespaces", &Self::_skipWhitespaces)
        .Field("_charactersDistanceScale", &Self::_charactersDistanceScale)
        .Method("ShowImmediately", &Self::ShowImmediately)
        .Method("ResetState", &Self::ResetState);
}

Routine AnimatedSymbolsCreator::Show() {
    return Show(_showTime);
}

Routine AnimatedSymbolsCreator::Show(float duration) {
    return Show(duration, GetComponent<Text>()->GetText());
}

Routine AnimatedSymbolsCreator::Show(std::string text) {
    return Show(_showTime, std::move(text));
}

Routine AnimatedSymbolsCreator::Show(float duration, std::string text) {
    // Empty text returns before the state changes, so StateChanged is not raised and a later Show
    // can still start.
    if (_state != AnimationState::Hidden || text.empty()) {
        co_return;
    }
    // The object may be destroyed while the routine is suspended, so self is tested after a wait
    // before any member is touched.
    const Ref<AnimatedSymbolsCreator> self = this;
    const LatestRun::Ticket run = _runs.Begin();
    _text = std::move(text);
    SetState(AnimationState::InProgress);
    GetComponent<Text>()->SetText(_text);
    // Gives the text a frame to be laid out before CreateSymbols reads the character positions.
    co_await NextFrame();
    if (self && _runs.IsLatest(run)) {
        CreateSymbols();
        co_await PlaySymbols(true, duration);
    }
    // Tested again because PlaySymbols waits too. Even when that returns early the state becomes
    // Idle, so Hide can still remove the symbols.
    if (self && _runs.IsLatest(run)) {
        SetState(AnimationState::Idle);
    }
}

Routine AnimatedSymbolsCreator::Hide() {
    return Hide(_hideTime);
}

Routine AnimatedSymbolsCreator::Hide(float time) {
    if (_state != AnimationState::Idle || _text.empty()) {
        co_return;
    }
    const Ref<AnimatedSymbolsCreator> self = this;
    const LatestRun::Ticket run = _runs.Begin();
    SetState(AnimationState::InProgress);
    co_await PlaySymbols(false, time);
    if (self && _runs.IsLatest(run)) {
        ResetState();
    }
}

void AnimatedSymbolsCreator::ResetState() {
    // Goes first because it abandons the run under way; a suspended Show then cannot set Idle
    // after Hidden is set here.
    DestroySymbols();
    SetState(AnimationState::Hidden);
}

void AnimatedSymbolsCreator::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void AnimatedSymbolsCreator::OnEnable() {
    if (_showAutomatically && _state == AnimationState::Hidden) {
        StartRoutine(Show());
    }
}

void AnimatedSymbolsCreator::OnDisable() {
    DestroySymbols();
}

void AnimatedSymbolsCreator::SetState(AnimationState state) {
    // The new state is stored before the event is raised, so listeners calling GetState see it.
    // Setting the same state again raises nothing.
    if (std::exchange(_state, state) != state) {
        StateChanged.Raise();
    }
}

void AnimatedSymbolsCreator::CreateSymbols() {
    const std::vector<TextCharacter> characters = GetComponent<Text>()->Characters();
    for (int index = 0; index < std::ssize(characters); ++index) {
        const TextCharacter& character = characters[index];
        if (!_skipWhitespaces || !IsBlankCharacter(character.style.character)) {
            // Advances of 10, 20 and 50 give relative values of 0, 0.25 and 1. A single character
            // has a total of 0, which must not be divided by.
            const float totalAdvance = characters.back().advance - characters.front().advance;
            const float advance = character.advance - characters.front().advance;
            // The index is the place in the text, skipped blanks included, and can run ahead of
            // the place in _animatedSymbols.
            _animatedSymbols.push_back(CreateSymbol(character.style.character, index));
            _animatedSymbols.back()->Initialize(character.quad.Center().x,
                                                totalAdvance == 0 ? 0 : advance / totalAdvance);
        }
    }
}

Ref<AnimatedSymbol> AnimatedSymbolsCreator::CreateSymbol(char32_t character, int index) {
    const Ref<GameObject> object = _symbolTemplate->GetGameObject()->Clone();
    object->SetName(Utf8::Encode(character));
    object->SetHideFlags(NotSavedWithScene);
    object->GetTransform()->SetParent(GetTransform());
    // Set after the parent, since a sibling index counts among the children of the current parent.
    object->GetTransform()->SetSiblingIndex(index);
    const Ref<AnimatedSymbol> symbol = object->GetComponent<AnimatedSymbol>();
    symbol->Costruct(character);
    return symbol;
}

Routine AnimatedSymbolsCreator::PlaySymbols(bool show, float duration) {
    // A copy, because DestroySymbols can empty the member during the waits below.
    const std::vector<Ref<AnimatedSymbol>> symbols = _animatedSymbols;
    if (symbols.empty()) {
        co_return;
    }
    // The symbols are clones of one template, so the first speaks for all.
    const float single = show ? symbols.front()->ShowDuration() : symbols.front()->HideDuration();
    if (duration < single) {
        Log::Error(fmt::format("Whole text {0} duration should be bigger than single symbol {0} duration",
                               show ? "show" : "hide"),
                   this);
        co_return;
    }
    // Leaves room for the last symbol to finish: 5 symbols of 0.4 seconds within 1.4 start (1.4 -
    // 0.4) / 4 = 0.25 apart.
    const float interval = symbols.size() > 1 ? (duration - single) / static_cast<float>(symbols.size() - 1) : 0;
    // The immediate flag affects showing alone; hiding keeps its spacing.
    const bool waits = duration > 0 && !(show && _isShowImmediately);
    for (const Ref<AnimatedSymbol>& symbol : symbols) {
        // Somebody else may be running this routine, so it can outlive the symbols and their creator.
        if (!symbol || !symbol->GetGameObject()->IsActiveInHierarchy()) {
            co_return;
        }
        if (show) {
            // The transform is set before Show because a curve controller glides from whatever
            // place and turn it finds.
            symbol->GetTransform()->SetLocalPosition({symbol->AbsoluteValue() * _charactersDistanceScale, 0, 0});
            symbol->GetTransform()->SetLocalRotation({});
            symbol->GetTransform()->SetLocalScale({1, 1, 1});
            symbol->Show();
        } else {
            symbol->Hide();
        }
        if (waits) {
            co_await WaitForSeconds(interval);
        }
    }
    // With waits set, the loop has already waited one interval after the last symbol. In the
    // example above 5 * 0.25 = 1.25 has passed, and the remaining 0.4 - 0.25 = 0.15 makes 1.4.
    if (single > interval) {
        co_await WaitForSeconds(single - interval);
    }
}

void AnimatedSymbolsCreator::DestroySymbols() {
    _runs.Abandon();
    // The member is emptied before disposal starts, so code reached from there finds no
    // half-destroyed list. Symbols that are already gone are skipped.
    for (const Ref<AnimatedSymbol>& symbol : std::exchange(_animatedSymbols, {})) {
        if (symbol) {
            _instantiator->DisposeGameObject(symbol->GetGameObject());
        }
    }
}

}

/*
 * Adds small behaviours beside an input field, and one that picks a random sprite when enabled.
 * The validators share one path: Awake registers OnValidateInput with the field, and each override
 * builds the text as it would be with the new character before it decides. The other field helpers
 * listen to the field or its popup, or are called by the method names they describe. Indices count
 * decoded characters, while patterns and case conversions work on UTF-8 text.
 */
#include "Game/Widgets/InputFieldAids.h"

#include "Core/Popups/Popup.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Randomness/Random.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Strings/Regex.h"
#include "Engine/Strings/Utf8.h"

namespace Kestrane::Game::Runtime::inline Widgets {

namespace {

// The text is decoded first because an index into UTF-8 bytes could split a character. Negative
// indices are raised to 0 before the cast, which would otherwise turn -1 into a huge number and
// append. In a text of 3 characters, -1 inserts at the front and 9 at the end.
std::u32string WithInserted(const std::string& text, int index, char32_t added) {
    std::u32string characters = Utf8::Decode(text);
    characters.insert(std::min(static_cast<std::size_t>(std::max(index, 0)), characters.size()), 1, added);
    return characters;
}

// An empty pattern accepts every text and builds no Regex.
bool Matches(const std::string& pattern, std::string_view text) {
    return pattern.empty() || Regex(pattern).IsMatch(text);
}

}

KESTRANE_TYPE(InputFieldValueValidator);
KESTRANE_TYPE(InputFieldLetterCaseCorrector);
KESTRANE_TYPE(InputFieldRegexFilter);
KESTRANE_TYPE(InputFieldRegexSelectableSwitcher);
KESTRANE_TYPE(InputFieldAutofocusSetter);
KESTRANE_TYPE(InputFieldEmptyValueChecker);
KESTRANE_TYPE(CommonLoadingCharactersRandomizer);

void InputFieldValueValidator::Describe(Type<InputFieldValueValidator>& type) {
    type.Is<BaseBehaviour>().Requires<InputField>();
}

void InputFieldValueValidator::Awake() {
    Field()->AddValidator({this, &InputFieldValueValidator::OnValidateInput});
}

Ref<InputField> InputFieldValueValidator::Field() {
    if (!_field) {
        _field = GetComponent<InputField>();
    }
    return _field;
}

void InputFieldLetterCaseCorrector::Describe(Type<InputFieldLetterCaseCorrector>& type) {
    type.Is<InputFieldValueValidator>().Field("_caseCorrection", &InputFieldLetterCaseCorrector::_caseCorrection);
}

// Converts the whole text, since title case depends on the neighbouring letters, and splits the
// result between the field and the return value. With "ab", a typed 'c' at 1 and ToUpper, the
// whole is "acb" and becomes "ACB"; the field is set to "AB" and 'C' is returned for insertion at
// 1.
char32_t InputFieldLetterCaseCorrector::OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) {
    const std::string whole = Utf8::Encode(WithInserted(text, charIndex, addedChar));
    std::string converted;
    switch (_caseCorrection) {
        case CaseCorrection::ToTitleCase: converted = Utf8::ToTitleCase(whole); break;
        case CaseCorrection::ToLower: converted = Utf8::ToLower(whole); break;
        case CaseCorrection::ToUpper: converted = Utf8::ToUpper(whole); break;
        case CaseCorrection::None: converted = whole; break;
    }
    std::u32string characters = Utf8::Decode(converted);
    const auto index = static_cast<std::size_t>(std::max(charIndex, 0));
    if (index >= characters.size()) {
        // A conversion that shortened the text leaves nothing at the place of the typed character.
        return addedChar;
    }
    const char32_t result = characters[index];
    // The returned character is still to be inserted, so leaving it in the text here would make it
    // appear twice.
    characters.erase(index, 1);
    Field()->SetText(Utf8::Encode(characters));
    return result;
}

void InputFieldRegexFilter::Describe(Type<InputFieldRegexFilter>& type) {
    type.Is<InputFieldValueValidator>().Field("_matchPattern", &InputFieldRegexFilter::_matchPattern);
}

// Judges the text as it would be after the insertion, so the pattern must also accept unfinished
// input. With ^[0-9]{4}$ the first digit is refused already, because "1" alone does not match;
// ^[0-9]{0,4}$ lets the number grow.
char32_t InputFieldRegexFilter::OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) {
    if (_matchPattern.empty()) {
        return addedChar;
    }
    // The compiled expression is kept between keystrokes and rebuilt only when the pattern differs
    // from the one it was made from.
    if (!_regex || _compiledPattern != _matchPattern) {
        _regex = std::make_shared<Regex>(_matchPattern);
        _compiledPattern = _matchPattern;
    }
    return _regex->IsMatch(Utf8::Encode(WithInserted(text, charIndex, addedChar))) ? addedChar : U'\0';
}

void InputFieldRegexSelectableSwitcher::Describe(Type<InputFieldRegexSelectableSwitcher>& type) {
    type.Is<BaseBehaviour>()
        .Requires<InputField>()
        .Field("_matchPattern", &InputFieldRegexSelectableSwitcher::_matchPattern)
        .Field("_revertMatching", &InputFieldRegexSelectableSwitcher::_revertMatching)
        .Field("_selectables", &InputFieldRegexSelectableSwitcher::_selectables)
        .Method("SetMatchPattern", &InputFieldRegexSelectableSwitcher::SetMatchPattern)
        .Method("UpdateSelectables", &InputFieldRegexSelectableSwitcher::UpdateSelectables);
}

void InputFieldRegexSelectableSwitcher::Awake() {
    _inputField = GetComponent<InputField>();
}

void InputFieldRegexSelectableSwitcher::OnEnable() {
    _inputField->ValueChanged += {this, &InputFieldRegexSelectableSwitcher::UpdateSelectables};
    // Changes made while this was disabled were not heard, so the controls are brought up to date
    // at once.
    UpdateSelectables(_inputField->GetText());
}

void InputFieldRegexSelectableSwitcher::OnDisable() {
    if (_inputField) {
        _inputField->ValueChanged -= {this, &InputFieldRegexSelectableSwitcher::UpdateSelectables};
    }
}

void InputFieldRegexSelectableSwitcher::SetMatchPattern(const std::string& pattern) {
    _matchPattern = pattern;
    // Before Awake there is no field to read; the pattern is only stored, and OnEnable applies it.
    if (_inputField) {
        UpdateSelectables(_inputField->GetText());
    }
}

void InputFieldRegexSelectableSwitcher::UpdateSelectables(const std::string& newValue) {
    // The inequality flips the result when reverting: a match gives true != true, so the controls
    // are disabled. An empty pattern matches everything, so reverting it keeps them disabled for
    // any text.
    const bool isInteractable = Matches(_matchPattern, newValue) != _revertMatching;
    for (const Ref<Selectable>& selectable : _selectables) {
        if (selectable) {
            selectable->SetInteractable(isInteractable);
        }
    }
}

void InputFieldAutofocusSetter::Describe(Type<InputFieldAutofocusSetter>& type) {
    type.Is<BaseBehaviour, IInjectable>().Requires<InputField>();
}

void InputFieldAutofocusSetter::InjectDependencies(DependencyContainer& container) {
    _popup = container.Resolve<Popup>();
}

void InputFieldAutofocusSetter::Awake() {
    // The popup must have been injected by now, as it is used unchecked.
    _popup->Shown += {this, &InputFieldAutofocusSetter::OnPopupShown};
}

void InputFieldAutofocusSetter::OnDestroy() {
    // Covers a popup that was never shown, whose handler is still registered.
    if (_popup) {
        _popup->Shown -= {this, &InputFieldAutofocusSetter::OnPopupShown};
    }
}

void InputFieldAutofocusSetter::OnPopupShown(Ref<Popup> popup) {
    // Unsubscribing on the first call is what limits the focus to one showing.
    popup->Shown -= {this, &InputFieldAutofocusSetter::OnPopupShown};
    GetComponent<InputField>()->Activate();
}

void InputFieldEmptyValueChecker::Describe(Type<InputFieldEmptyValueChecker>& type) {
    type.Is<BaseBehaviour>().Requires<InputField>().Method("UpdateValue", &InputFieldEmptyValueChecker::UpdateValue);
}

void InputFieldEmptyValueChecker::Awake() {
    _inputField = GetComponent<InputField>();
}

void InputFieldEmptyValueChecker::OnEnable() {
    _oldValue = _inputField->GetText();
}

// Works on the text at the time of the call, so it has to be called after an edit. Starting from
// "Anna", clearing the field brings "Anna" back; changing it to "Bo" stores "Bo" for the next
// time. If the field was empty when enabled, there is nothing to restore until a call sees some
// text.
void InputFieldEmptyValueChecker::UpdateValue() {
    if (_inputField->GetText().empty()) {
        _inputField->SetText(_oldValue);
    } else {
        _oldValue = _inputField->GetText();
    }
}

void CommonLoadingCharactersRandomizer::Describe(Type<CommonLoadingCharactersRandomizer>& type) {
    type.Is<BaseBehaviour>()
        .Field("_charactersImage", &CommonLoadingCharactersRandomizer::_charactersImage)
        .Field("_characters", &CommonLoadingCharactersRandomizer::_characters);
}

void CommonLoadingCharactersRandomizer::OnEnable() {
    if (_charactersImage && !_characters.empty()) {
        // The upper bound passed is the number of sprites, so it must be exclusive: 3 sprites need
        // indices 0 to 2. The check above keeps an empty list from being indexed.
        _charactersImage->SetSprite(_characters[Random::Range(0, static_cast<int>(_characters.size()))]);
    }
}

}

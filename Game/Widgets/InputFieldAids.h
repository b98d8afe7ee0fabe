#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Popups {
class Popup;
}
namespace Kestrane::Engine {
class Image;
class InputField;
class Regex;
class Selectable;
class Sprite;
}

namespace Kestrane::Game::Runtime::inline Widgets {

/// Sees each character typed into the input field on its object, after the field's other validation.
class InputFieldValueValidator : public BaseBehaviour {
public:
    static void Describe(Type<InputFieldValueValidator>& type);

    /// The character to insert at `charIndex` (counted in characters), or 0 to refuse it.
    virtual char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) = 0;

protected:
    void Awake() override;
    /// Found on first use.
    Ref<InputField> Field();

private:
    Ref<InputField> _field;
};

/// Keeps the whole text of its field in one letter case.
class InputFieldLetterCaseCorrector final : public InputFieldValueValidator {
public:
    enum class CaseCorrection { None, ToLower, ToUpper, ToTitleCase };

    static void Describe(Type<InputFieldLetterCaseCorrector>& type);

    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) override;

private:
    CaseCorrection _caseCorrection = CaseCorrection::None;
};

/// Refuses a character unless the text with it would match a pattern somewhere.
class InputFieldRegexFilter final : public InputFieldValueValidator {
public:
    static void Describe(Type<InputFieldRegexFilter>& type);

    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) override;

private:
    std::string _matchPattern;
    std::shared_ptr<Regex> _regex;
    std::string _compiledPattern;
};

/// Makes controls interactable while the text of the field on its object matches a pattern, or, reverted, while it
/// does not.
class InputFieldRegexSelectableSwitcher final : public BaseBehaviour {
public:
    static void Describe(Type<InputFieldRegexSelectableSwitcher>& type);

    void SetMatchPattern(const std::string& pattern);
    void UpdateSelectables(const std::string& newValue);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string _matchPattern;
    bool _revertMatching = false;
    std::vector<Ref<Selectable>> _selectables;
    Ref<InputField> _inputField;
};

/// Gives the field on its object the keyboard the first time its popup is shown.
class InputFieldAutofocusSetter final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<InputFieldAutofocusSetter>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnPopupShown(Ref<Popup> popup);

    Ref<Popup> _popup;
};

/// Puts the last text back when the field on its object is emptied.
class InputFieldEmptyValueChecker final : public BaseBehaviour {
public:
    static void Describe(Type<InputFieldEmptyValueChecker>& type);

    void UpdateValue();

private:
    void Awake() override;
    void OnEnable() override;

    Ref<InputField> _inputField;
    std::string _oldValue;
};

/// Shows one of its pictures, drawn at random, each time the loading screen appears.
class CommonLoadingCharactersRandomizer final : public BaseBehaviour {
public:
    static void Describe(Type<CommonLoadingCharactersRandomizer>& type);

private:
    void OnEnable() override;

    Ref<Image> _charactersImage;
    std::vector<std::shared_ptr<Sprite>> _characters;
};

}

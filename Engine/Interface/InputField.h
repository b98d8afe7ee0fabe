#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Interface/Graphic.h"
#include "Engine/Interface/Selectable.h"

namespace Kestrane::Engine {

class Text;

/// One line of editable text. A click gives it the keyboard; Enter, Escape or a press elsewhere takes it away.
class InputField final : public Selectable, public ICanvasDrawable {
public:
    /// Gets the text, the caret's index in characters and the typed character; gives the one to insert, or 0 for none.
    /// It may rewrite the field's text.
    using Validator = Delegate<char32_t(const std::string& text, int index, char32_t added)>;

    static void Describe(Type<InputField>& type);

    InputField();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// Each validator sees what the one before it gave.
    void AddValidator(Validator validator) { _validators.push_back(std::move(validator)); }

    bool IsFocused() const { return _isFocused; }
    void Activate();
    void Deactivate();

    // "_onValueChanged", "_onSubmit" and "_onEndEdit" in content.
    CallList<const std::string&> ValueChanged;
    CallList<const std::string&> Submitted;
    CallList<const std::string&> EditEnded;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override { Activate(); }
    /// Draws the caret.
    void Paint(CanvasPainter& painter) override;

    void OnPressAnywhere(const Pointer& pointer);
    void OnKey(Key key);
    void OnText(const std::string& typed);
    void Insert(char32_t character);
    void Erase(int index);
    void ShowText();

    std::string _text;
    Ref<Text> _label;
    Ref<GameObject> _placeholder;
    /// 0 means no limit.
    int _characterLimit = 0;

    std::vector<Validator> _validators;
    int _caret = 0;
    bool _isFocused = false;
};

}

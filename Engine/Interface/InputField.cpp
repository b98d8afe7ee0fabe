#include "Engine/Interface/InputField.h"

#include "Engine/Interface/CanvasPainter.h"
#include "Engine/Strings/Utf8.h"
#include "Engine/Text/Text.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(InputField);

void InputField::Describe(Type<InputField>& type) {
    type.Is<Selectable, ICanvasDrawable>()
        .Field("_text", &InputField::_text)
        .Field("_label", &InputField::_label)
        .Field("_placeholder", &InputField::_placeholder)
        .Field("_characterLimit", &InputField::_characterLimit)
        .Field("_onValueChanged", &InputField::ValueChanged)
        .Field("_onSubmit", &InputField::Submitted)
        .Field("_onEndEdit", &InputField::EditEnded)
        .Method("SetText", &InputField::SetText)
        .Method("Activate", &InputField::Activate);
}

InputField::InputField() {
    _pressedScale = 1;
}

void InputField::SetText(std::string text) {
    if (text != _text) {
        _text = text;
        _caret = std::min(_caret, Utf8::Length(_text));
        ShowText();
        ValueChanged.Raise(text);
    }
}

void InputField::Activate() {
    if (!_isFocused && IsActiveAndEnabled()) {
        _isFocused = true;
        _caret = Utf8::Length(_text);
        Input::PointerPressed() += {this, &InputField::OnPressAnywhere};
        Input::KeyPressed() += {this, &InputField::OnKey};
        Input::TextEntered() += {this, &InputField::OnText};
    }
}

void InputField::Deactivate() {
    if (std::exchange(_isFocused, false)) {
        Input::PointerPressed() -= {this, &InputField::OnPressAnywhere};
        Input::KeyPressed() -= {this, &InputField::OnKey};
        Input::TextEntered() -= {this, &InputField::OnText};
        EditEnded.Raise(std::string(_text));
    }
}

void InputField::OnEnable() {
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Deactivate();
}

void InputField::Paint(CanvasPainter& painter) {
    if (!_isFocused || !_label || std::fmod(FrameTime::UnscaledTime(), 1) > 0.6) {
        return;
    }
    const float size = _label->FontSize();
    const Rect area = _label->GetRectTransform()->GetRect();
    const auto& characters = _label->Characters();
    const std::size_t before = std::min<std::size_t>(_caret, characters.size());
    float x = area.x + area.width * AlignmentRatio(_label->GetAlignment(), Axis::Horizontal);
    if (!characters.empty()) {
        x = before == 0 ? characters.front().origin.x : characters[before - 1].advance;
    }
    painter.List().AddRect(painter.GetBrush(), painter.ToWorld(*_label->GetTransform()),
                           {x, area.Center().y - size / 2, size / 14, size}, {}, _label->GetColor());
}

void InputField::OnPressAnywhere(const Pointer& pointer) {
    if (!pointer.target || !pointer.target->IsChildOf(*GetTransform())) {
        Deactivate();
    }
}

void InputField::OnKey(Key key) {
    const int length = Utf8::Length(_text);
    switch (key) {
        case Key::Enter: Submitted.Raise(std::string(_text)); [[fallthrough]];
        case Key::Escape: Deactivate(); break;
        case Key::Backspace: Erase(_caret - 1); break;
        case Key::Delete: Erase(_caret); break;
        case Key::Left: _caret = std::max(_caret - 1, 0); break;
        case Key::Right: _caret = std::min(_caret + 1, length); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = length; break;
        default: break;
    }
}

void InputField::OnText(const std::string& typed) {
    for (const char32_t character : Utf8::Decode(typed)) {
        if (character >= U' ' && (_characterLimit <= 0 || Utf8::Length(_text) < _characterLimit)) {
            Insert(character);
        }
    }
}

void InputField::Insert(char32_t character) {
    for (const Validator& validator : std::vector(_validators)) {
        if (!validator.IsExpired()) {
            character = validator(std::string(_text), _caret, character);
        }
        if (character == 0) {
            return;
        }
    }
    std::u32string characters = Utf8::Decode(_text);
    characters.insert(_caret++, 1, character);
    SetText(Utf8::Encode(characters));
}

void InputField::Erase(int index) {
    std::u32string characters = Utf8::Decode(_text);
    if (index >= 0 && index < std::ssize(characters)) {
        _caret = index;
        SetText(Utf8::Encode(characters.erase(index, 1)));
    }
}

void InputField::ShowText() {
    if (_label) {
        _label->SetRichText(false);
        _label->SetText(_text);
    }
    if (_placeholder) {
        _placeholder->SetActive(_text.empty());
    }
}

}

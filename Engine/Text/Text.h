#pragma once

#include "Engine/Interface/Graphic.h"
#include "Engine/Text/TextLayout.h"

namespace Kestrane::Engine {

/// Plain or rich text in a rectangle of a canvas. It is laid out only when someone looks, so never needs forcing.
class Text final : public Graphic {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    std::shared_ptr<Font> GetFont() const;
    float FontSize() const { return _fontSize; }
    Alignment GetAlignment() const { return _alignment; }
    void SetRichText(bool isRich);
    /// Later characters keep their places but are not drawn.
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }

    /// Without the tags.
    int CharacterCount() { return static_cast<int>(Styled().characters.size()); }
    const TextLayout& GetLayout();
    const std::vector<TextCharacter>& Characters() { return GetLayout().characters; }
    /// The id of the link at a point of the screen.
    std::optional<std::string> LinkAt(Vector2 screenPoint);

    LayoutSizes Measure(Axis axis) override;
    void Paint(CanvasPainter& painter) override;
    void OnFieldsAnimated() override;

private:
    void Invalidate();
    const StyledText& Styled();
    TextLayout::Settings CurrentSettings() const;

    std::string _text;
    std::shared_ptr<Font> _font;
    float _fontSize = 48;
    /// If set, the text shrinks as far as this to fit its rectangle.
    float _minFontSize = 0;
    Alignment _alignment = Alignment::MiddleCenter;
    bool _wrap = true;
    bool _richText = true;
    float _lineSpacing = 1;
    float _letterSpacing = 0;
    /// In canvas units at the full font size; at most a sixth of it.
    float _outlineWidth = 0;
    Color _outlineColor = Color::Black();
    Vector2 _shadowOffset{0, -4};
    Color _shadowColor = Color::Clear();
    int _maxVisibleCharacters = std::numeric_limits<int>::max();

    std::optional<StyledText> _styled;
    std::optional<TextLayout::Settings> _laidOutFor;
    TextLayout _layout;
};

}

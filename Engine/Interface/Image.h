#pragma once

#include "Engine/Interface/Graphic.h"

namespace Kestrane::Engine {

class Sprite;

/// The edge that a partly filled image grows from.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A sprite stretched over its rectangle, in nine slices if it has a border. Without a sprite it is a plain colour.
class Image final : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Math::Clamp01(amount); }
    /// Whether content gave it a fill origin; only then does the fill amount show.
    bool IsFilled() const { return _fillOrigin.has_value(); }
    /// Gives its rectangle the sprite's size.

    LayoutSizes Measure(Axis axis) override;
    void Paint(CanvasPainter& painter) override;

private:
    Rect FilledPart(Rect whole) const;

    std::shared_ptr<Sprite> _sprite;
    bool _preserveAspect = false;
    float _borderScale = 1;
    std::optional<FillOrigin> _fillOrigin;
    float _fillAmount = 1;
};

}

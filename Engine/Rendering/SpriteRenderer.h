#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Kestrane::Engine {

/// Draws a sprite about its pivot.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(DrawList& list) override;

protected:
    void DrawWith(const Brush& brush, DrawList& list) const;

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color;
    /// Multiplies the colour's alpha, so that a clip can fade it whatever its tint.
    float _alpha = 1;
    /// If set, the sprite is sliced to this size.
    Vector2 _size;
    MaskInteraction _maskInteraction = MaskInteraction::None;
};

/// Its sprite is not drawn, but marks where the masked sprites of the same camera show, or do not.
class SpriteMask final : public SpriteRenderer {
public:
    void Draw(DrawList& list) override;
};

}

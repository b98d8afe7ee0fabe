/*
 * Turns rows of points into quads, one or more for each stretch between neighbours, widened to
 * both sides by `Sideways`. A line's points are set by its callers and stay; a trail records its
 * own in `LateUpdate` and drops them with age, and its `Draw` only reads them. Disabling a trail
 * empties it, so that it does not stretch from its old place once enabled again.
 */
#include "Engine/Rendering/LineRenderer.h"

namespace Kestrane::Engine {
namespace {

/// Half a width, to the left of the way from one point to another.
Vector2 Sideways(Vector2 from, Vector2 to, float width) {
    // A quarter turn to the left: from (0, 0) to (2, 0) with width 0.1, the direction (1, 0)
    // becomes (0, 1) and the result (0, 0.05).
    const Vector2 direction = Math::Normalized(to - from);
    return Vector2(-direction.y, direction.x) * (width / 2);
}

}

KESTRANE_TYPE(LineRenderer);
KESTRANE_TYPE(TrailRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Is<Renderer>()
        .Field("_positions", &LineRenderer::_positions)
        .Field("_useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("_width", &LineRenderer::_width)
        .Field("_color", &LineRenderer::_color)
        .Field("_sprite", &LineRenderer::_sprite)
        .Field("_jointSprite", &LineRenderer::_jointSprite);
}

void LineRenderer::SetPositionCount(int count) {
    // Checked before `resize`, which takes an unsigned count and would see -1 as a huge one.
    if (count < 0) {
        throw ArgumentOutOfRangeError("count");
    }
    _positions.resize(count);
}

void LineRenderer::Draw(DrawList& list) {
    if (_positions.size() < 2) {
        return;
    }
    // Local points are transformed at each draw, so the line follows its object. The width is
    // added afterwards and ignores the object's scale.
    const auto point = [this](std::size_t index) -> Vector2 {
        return _useWorldSpace ? _positions[index] : GetTransform()->TransformPoint(_positions[index]);
    };
    Brush brush = MakeBrush();
    brush.state.texture = _sprite ? _sprite->GetTexture().get() : nullptr;
    // A sprite of an atlas cannot wrap, so it is repeated by drawing it again.
    const int repeats =
        SharedMaterial() ? Math::Clamp(Math::RoundToInt(SharedMaterial()->TextureScale("_MainTex").x), 1, 64) : 1;
    // The repeats count for each stretch, not for the whole line: a scale of 2.6 rounds to 3, so
    // three points give two stretches and six quads. A scale of 0.2 rounds to 0 and is raised to
    // 1, which also keeps the division below from being by zero.
    for (std::size_t index = 1; index < _positions.size(); ++index) {
        const Vector2 side = Sideways(point(index - 1), point(index), _width);
        const Vector2 step = (point(index) - point(index - 1)) / static_cast<float>(repeats);
        for (int repeat = 0; repeat < repeats; ++repeat) {
            const Vector2 from = point(index - 1) + step * static_cast<float>(repeat);
            list.AddQuad(brush, {from - side, from + side, from + step + side, from + step - side},
                         _sprite ? _sprite->Uv() : Rect(), {_color, _color, _color, _color});
        }
    }
    // The points are already transformed, hence the identity matrix. With width 0.1, the joint at
    // (3, 1) spans 2.95 to 3.05 across and 0.95 to 1.05 up.
    for (std::size_t index = 0; _jointSprite && index < _positions.size(); ++index) {
        list.AddSprite(brush, Matrix4(1), *_jointSprite,
                       Rect::FromCorners(point(index) - _width / 2, point(index) + _width / 2), _color);
    }
}

std::size_t LineRenderer::CheckedIndex(int index) const {
    // Tested as a signed number, before the conversion to `size_t` could hide a negative index.
    if (index < 0 || index >= PositionCount()) {
        throw IndexOutOfRangeError(ToString() + " has no point " + std::to_string(index) + ".");
    }
    return index;
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Is<Renderer>()
        .Field("_time", &TrailRenderer::_time)
        .Field("_width", &TrailRenderer::_width)
        .Field("_color", &TrailRenderer::_color)
        .Field("_sprite", &TrailRenderer::_sprite);
}

void TrailRenderer::Draw(DrawList& list) {
    Brush brush = MakeBrush();
    Rect uv;
    if (_sprite) {
        brush.state.texture = _sprite->GetTexture().get();
        // No width, placed at the sprite's centre: a sprite from 0.2 with width 0.4 gives x 0.4
        // for all four corners.
        uv = {_sprite->Uv().Center().x, _sprite->Uv().y, 0, _sprite->Uv().height};
    }
    // 1 for a point just recorded, falling to 0 at the age of `_time`: at 0.25 seconds, an age of
    // 0.1 gives 0.6. The times are subtracted as doubles, so a long run does not coarsen the age.
    const auto freshness = [this](std::size_t index) {
        return 1 - Math::InverseLerp(0, _time, static_cast<float>(FrameTime::Time() - _points[index].time));
    };
    // Takes its direction from the neighbours on both sides, so the two quads that meet at a point
    // share an edge and leave no gap in a bend. The first and last points stand in for their
    // missing neighbour.
    const auto side = [&](std::size_t index) {
        return Sideways(_points[index > 0 ? index - 1 : 0].position,
                        _points[std::min(index + 1, _points.size() - 1)].position, _width * freshness(index));
    };
    for (std::size_t index = 1; index < _points.size(); ++index) {
        const Vector2 from = _points[index - 1].position;
        const Vector2 to = _points[index].position;
        const Color older = _color.WithAlpha(_color.a * freshness(index - 1));
        const Color newer = _color.WithAlpha(_color.a * freshness(index));
        list.AddQuad(brush, {from - side(index - 1), from + side(index - 1), to + side(index), to - side(index)}, uv,
                     {older, older, newer, newer});
    }
}

void TrailRenderer::LateUpdate() {
    // Points are appended in order of time, so the search can stop at the first that is young
    // enough.
    while (!_points.empty() && _points.front().time + _time < FrameTime::Time()) {
        _points.pop_front();
    }
    // A resting object adds no points, since two in the same place would have no direction between
    // them.
    if (const Vector2 position = GetTransform()->Position(); _points.empty() || _points.back().position != position) {
        _points.push_back({position, FrameTime::Time()});
    }
}

}

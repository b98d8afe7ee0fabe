#pragma once

#include "Engine/Rendering/Renderer.h"

#include <deque>

namespace Kestrane::Engine {

/// Draws its sprite stretched from each of its points to the next.
class LineRenderer final : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// New points are at zero.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const { return _positions[CheckedIndex(index)]; }
    void SetPosition(int index, Vector3 position) { _positions[CheckedIndex(index)] = position; }

    void Draw(DrawList& list) override;

private:
    std::size_t CheckedIndex(int index) const;

    std::vector<Vector3> _positions;
    bool _useWorldSpace = false;
    float _width = 0.1F;
    Color _color;
    std::shared_ptr<Sprite> _sprite;
    /// Drawn on every point, as wide as the line, to round the bends and the ends.
    std::shared_ptr<Sprite> _jointSprite;
};

/// Draws a ribbon that narrows and fades behind its moving object.
class TrailRenderer final : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// How long a point of it lasts, in seconds.
    float Time() const { return _time; }

    void Draw(DrawList& list) override;

private:
    struct Point {
        Vector2 position;
        double time;
    };

    void LateUpdate() override;
    void OnDisable() override { _points.clear(); }

    float _time = 0.25F;
    float _width = 0.3F;
    Color _color;
    /// Only its middle column is used.
    std::shared_ptr<Sprite> _sprite;
    std::deque<Point> _points;
};

}

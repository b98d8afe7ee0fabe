#pragma once

#include "Engine/Interface/Canvas.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Text/Text.h"

#include <algorithm>
#include <optional>

namespace Kestrane::Tests {

/// The box around some points of an object, on the screen, through the camera of its canvas if that has one.
template <class Points>
Rect BoxOnScreen(const Transform& transform, const Points& points) {
    const Ref<Canvas> canvas = transform.GetComponentInParent<Canvas>();
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
    for (const Vector2& point : points) {
        const Vector3 world = transform.TransformPoint({point, 0});
        const Vector2 onScreen = canvas ? canvas->WorldToScreenPoint(world) : Vector2(world);
        min = glm::min(min, onScreen);
        max = glm::max(max, onScreen);
    }
    return Rect::FromCorners(min, max);
}

/// Where a rectangle lies on the screen.
inline Rect OnScreen(const RectTransform& rect) {
    const Rect local = rect.GetRect();
    return BoxOnScreen(rect, std::array{local.Min(), local.Max()});
}

/// Where a text's letters are drawn on the screen, if it has any.
inline std::optional<Rect> InkOnScreen(Text& text) {
    std::vector<Vector2> corners;
    for (const TextCharacter& character : text.GetLayout().characters) {
        if (character.quad.width > 0 && character.quad.height > 0) {
            corners.push_back(character.quad.Min());
            corners.push_back(character.quad.Max());
        }
    }
    if (corners.empty()) {
        return std::nullopt;
    }
    return BoxOnScreen(*text.GetTransform(), corners);
}

}

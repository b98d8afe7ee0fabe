#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Engine {

enum class Axis { Horizontal, Vertical };

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How far along an axis an alignment lies: 0 at the left or the top, 1 at the right or the bottom.
constexpr float AlignmentRatio(Alignment alignment, Axis axis) {
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == Axis::Horizontal ? index % 3 : index / 3) / 2;
}

/// Inner margins. Content writes an object with these keys, or one number for all.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    void Read(const ContentValue& content);
    static void Describe(Type<RectOffset>& type);
};

/// What something asks for along one axis. A negative value asks for nothing.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left over.
    float flexible = -1;

    bool operator==(const LayoutSizes&) const = default;
};

/// A component with a say in its rectangle's size. Of those on one object, the highest priority is heard.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual LayoutSizes Measure(Axis axis) = 0;
    virtual int LayoutPriority() const { return 0; }
};

/// Layout runs once a frame, and only where something has changed: widths first, then heights.
class Layout {
public:
    /// Something that this object's size, or its children's places, depend on has changed.
    static void MarkDirty(const Component& component);
    /// Lays out this rectangle and all under it now.
    static void RebuildImmediate(Ref<RectTransform> rect);
    /// What an object's components ask for together; never negative.
    static LayoutSizes Measure(const RectTransform& rect, Axis axis);
};

}

#pragma once

#include "Engine/Interface/Layout.h"

namespace Kestrane::Engine {

/// Places its object's children, in four passes: it measures and then arranges across, and then the same downwards.
class LayoutGroup : public Component, public ILayoutElement {
public:
    static void Describe(Type<LayoutGroup>& type);

    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);

    void OnFieldsAnimated() override;

protected:
    LayoutSizes Measure(Axis /*axis*/) override { return {}; }
    virtual void Arrange(Axis axis) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    /// The active children that do not ignore layout.
    std::vector<Ref<RectTransform>> LayoutChildren() const;
    /// Its rectangle without the padding.
    Rect InnerRect() const;
    float PaddingAlong(Axis axis) const;
    /// Where something of that size starts when it is aligned in the inner rectangle.
    float AlignedStart(Axis axis, float size) const;
    /// `start` is measured from the left or the top of the group.
    static void PlaceChild(RectTransform& child, Axis axis, float start, float size);

    RectOffset _padding;
    Alignment _alignment = Alignment::MiddleCenter;

private:
    friend class LayoutSystem;

    /// Changes when a child comes, goes, is switched, reordered or resized.
    std::size_t ChildrenFingerprint() const;

    std::size_t _arrangedFingerprint = 0;
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
    LayoutSizes Measure(Axis axis) override;
    void Arrange(Axis axis) override;
    LayoutSizes MeasureChild(const RectTransform& child, Axis axis) const;

    Axis _direction;
    float _spacing = 0;
    // Whether children get the size they ask for, rather than keep their own.
    bool _controlWidth = false;
    bool _controlHeight = false;
    // Whether children share the room that is left over.
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

/// Equal cells, row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

private:
    LayoutSizes Measure(Axis axis) override;
    void Arrange(Axis axis) override;
    /// Columns and rows.
    Vector2Int CellCounts(int childCount) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    /// 0 means as many as fit.
    int _columns = 0;
};

}

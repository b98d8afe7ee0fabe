/*
 * Arranges an object's children in a row, a column or a grid, one axis at a time. Arrange works
 * out where each child starts and how large it is, and PlaceChild writes that to the child's
 * rectangle. Measure adds up the same numbers, so that an enclosing group can size this one.
 * Starts count from the left or the top, although y points up in a rectangle. Changes only mark
 * the layout dirty; LayoutSystem calls Arrange later and compares ChildrenFingerprint to notice
 * what no component reports.
 */
#include "Engine/Interface/LayoutGroup.h"

#include "Engine/Interface/CanvasSystem.h"
#include "Engine/Interface/LayoutElement.h"

#include <bit>

namespace Kestrane::Engine {

KESTRANE_TYPE(HorizontalLayoutGroup, LinearLayoutGroup);
KESTRANE_TYPE(VerticalLayoutGroup, LinearLayoutGroup);
KESTRANE_TYPE(GridLayoutGroup);

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Is<Component, ILayoutElement>()
        .Field("_padding", &LayoutGroup::_padding)
        .Field("_alignment", &LayoutGroup::_alignment);
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    _padding = padding;
    Layout::MarkDirty(*this);
}

void LayoutGroup::OnFieldsAnimated() {
    Component::OnFieldsAnimated();
    Layout::MarkDirty(*this);
}

void LayoutGroup::OnEnable() {
    // The system keeps a plain pointer to the group, so OnDisable must take it out again.
    CanvasSystem::Instance().Layouts().Add(*this);
    Layout::MarkDirty(*this);
}

void LayoutGroup::OnDisable() {
    CanvasSystem::Instance().Layouts().Remove(*this);
    Layout::MarkDirty(*this);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    Layout::MarkDirty(*this);
}

std::vector<Ref<RectTransform>> LayoutGroup::LayoutChildren() const {
    std::vector<Ref<RectTransform>> children;
    for (Transform* child : GetTransform()->LiveChildren()) {
        auto* rect = Cast<RectTransform>(child);
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        // The child's own switch counts here, not whether its parents are active. An ignore flag
        // holds only while its element is enabled.
        if (rect && child->GetGameObject()->IsActiveSelf() &&
            !(element && element->IsEnabled() && element->IgnoresLayout())) {
            children.emplace_back(rect);
        }
    }
    return children;
}

Rect LayoutGroup::InnerRect() const {
    const Rect rect = GetTransform().As<RectTransform>()->GetRect();
    // The minimum corner is the lower left one, so it takes the bottom padding, and the maximum
    // corner takes the top.
    return Rect::FromCorners(rect.Min() + Vector2(_padding.left, _padding.bottom),
                             rect.Max() - Vector2(_padding.right, _padding.top));
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == Axis::Horizontal ? _padding.left + _padding.right : _padding.top + _padding.bottom;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    // With an inner width of 200, a left padding of 10 and a size of 100, centring gives 10 + 100
    // * 0.5 = 60. The spare room is negative for something too large, which then sticks out
    // equally at both ends when centred.
    const float spare = InnerRect().Size()[static_cast<int>(axis)] - size;
    return (axis == Axis::Horizontal ? _padding.left : _padding.top) + spare * AlignmentRatio(_alignment, axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float start, float size) {
    const int index = static_cast<int>(axis);
    const bool isAcross = axis == Axis::Horizontal;
    const auto with = [index](Vector2 vector, float value) {
        vector[index] = value;
        return vector;
    };
    const float anchor = isAcross ? 0 : 1;
    const Vector2 pivot = child.Pivot();
    // Both anchors meet at the left or the top edge, so the size delta below is the whole size
    // along this axis. The other axis keeps its values.
    child.SetAnchors(with(child.AnchorMin(), anchor), with(child.AnchorMax(), anchor));
    // This is where the pivot goes: start 10, size 40 and pivot 0.5 give 30 across, but -30
    // downwards, as y falls from the top.
    child.SetAnchoredPosition(
        with(child.AnchoredPosition(), isAcross ? start + size * pivot.x : -start - size * (1 - pivot.y)));
    child.SetSizeDelta(with(child.SizeDelta(), size));
}

std::size_t LayoutGroup::ChildrenFingerprint() const {
    constexpr std::size_t Prime = 1099511628211U;
    // The stored fingerprint starts at 0, so even a new group without children differs from it and
    // gets a first layout.
    std::size_t fingerprint = 1;
    for (const Transform* child : GetTransform()->LiveChildren()) {
        if (const auto* rect = Cast<RectTransform>(child); rect && child->GetGameObject()->IsActiveSelf()) {
            // Multiplying after each xor makes the order of children count. Children that ignore
            // layout are included, while positions are not.
            fingerprint = (fingerprint ^ child->Identity().Hash()) * Prime;
            fingerprint = (fingerprint ^ std::bit_cast<std::uint32_t>(rect->GetRect().width)) * Prime;
            fingerprint = (fingerprint ^ std::bit_cast<std::uint32_t>(rect->GetRect().height)) * Prime;
        }
    }
    return fingerprint;
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Is<LayoutGroup>()
        .Field("_spacing", &LinearLayoutGroup::_spacing)
        .Field("_controlWidth", &LinearLayoutGroup::_controlWidth)
        .Field("_controlHeight", &LinearLayoutGroup::_controlHeight)
        .Field("_expandWidth", &LinearLayoutGroup::_expandWidth)
        .Field("_expandHeight", &LinearLayoutGroup::_expandHeight);
}

LayoutSizes LinearLayoutGroup::MeasureChild(const RectTransform& child, Axis axis) const {
    const bool isWidth = axis == Axis::Horizontal;
    const float own = child.GetRect().Size()[static_cast<int>(axis)];
    // A child that is not controlled reports its present size as both minimum and preferred, so it
    // neither shrinks nor grows.
    LayoutSizes sizes =
        (isWidth ? _controlWidth : _controlHeight) ? Layout::Measure(child, axis) : LayoutSizes{own, own, 0};
    if (isWidth ? _expandWidth : _expandHeight) {
        sizes.flexible = std::max(sizes.flexible, 1.0F);
    }
    return sizes;
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis) {
    const auto children = LayoutChildren();
    const bool isAlong = axis == _direction;
    const auto join = [isAlong](float total, float size) { return isAlong ? total + size : std::max(total, size); };
    LayoutSizes total{0, 0, 0};
    for (const Ref<RectTransform>& child : children) {
        const LayoutSizes sizes = MeasureChild(*child, axis);
        total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred),
                 join(total.flexible, sizes.flexible)};
    }
    // Gaps lie between children, so three with a spacing of 10 need 20. The check for none keeps
    // the unsigned size() - 1 from wrapping around.
    const float gaps = isAlong && !children.empty() ? _spacing * static_cast<float>(children.size() - 1) : 0;
    const float extra = gaps + PaddingAlong(axis);
    return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
    const int index = static_cast<int>(axis);
    const bool controls = axis == Axis::Horizontal ? _controlWidth : _controlHeight;
    const float inner = InnerRect().Size()[index];
    if (axis != _direction) {
        for (const Ref<RectTransform>& child : LayoutChildren()) {
            const LayoutSizes sizes = MeasureChild(*child, axis);
            // Across the direction each child has the whole room to itself. A controlled, flexible
            // child fills it; for one that is not controlled, both limits of the clamp are its own
            // size.
            const float size = controls && sizes.flexible > 0 ? std::max(inner, sizes.min)
                                                              : Math::Clamp(inner, sizes.min, sizes.preferred);
            PlaceChild(*child, axis, AlignedStart(axis, size), size);
        }
        return;
    }
    // Everyone gets the least size, then all grow alike towards the preferred one, and the flexible share the rest.
    const LayoutSizes total = Measure(axis);
    // The measured totals include the padding, so the room compared with them must too.
    const float room = inner + PaddingAlong(axis);
    // Take two controlled children of minimum 50 and preferred 100, without padding or spacing. In
    // a room of 150, growth is (150 - 100) / (200 - 100) = 0.5, and each gets 75.
    const float growth = Math::InverseLerp(total.min, total.preferred, room);
    // If that room is 260 and the flexible sizes are 1 and 2, the 60 left over is divided by 3,
    // which adds 20 and 40 to the preferred sizes.
    const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.0F) / total.flexible : 0;
    const float used = Math::Lerp(total.min, total.preferred, growth) + share * total.flexible;
    // AlignedStart adds the padding on its own side, so it is taken off the size here.
    float start = AlignedStart(axis, used - PaddingAlong(axis));
    for (const Ref<RectTransform>& child : LayoutChildren()) {
        const LayoutSizes sizes = MeasureChild(*child, axis);
        const float slot = Math::Lerp(sizes.min, sizes.preferred, growth) + share * sizes.flexible;
        const float size = controls ? slot : sizes.preferred;
        // A child that keeps its own size still takes up its slot: 100 in a slot of 140, when
        // centred, moves in by 20.
        PlaceChild(*child, axis, start + (slot - size) * AlignmentRatio(_alignment, axis), size);
        start += slot + _spacing;
    }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Is<LayoutGroup>()
        .Field("_cellSize", &GridLayoutGroup::_cellSize)
        .Field("_spacing", &GridLayoutGroup::_spacing)
        .Field("_columns", &GridLayoutGroup::_columns);
}

Vector2Int GridLayoutGroup::CellCounts(int childCount) const {
    // A row has one gap fewer than cells, so one spacing is added to the width: 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110 = 3. The small extra keeps a rounding error from
    // costing a column that fits exactly.
    const int fitting = Math::FloorToInt((InnerRect().width + _spacing.x + 0.001F) / (_cellSize.x + _spacing.x));
    // At least one column keeps the division below from being by zero when there are no children.
    // Rows round up: 7 children in 3 columns need (7 + 2) / 3 = 3.
    const int columns = std::max(1, std::min(_columns > 0 ? _columns : fitting, childCount));
    return {columns, (childCount + columns - 1) / columns};
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) {
    const Vector2 counts = CellCounts(static_cast<int>(LayoutChildren().size()));
    // Without children there are no rows, and the height would come out as minus one spacing; the
    // maximum makes it 0.
    const float size =
        std::max((counts * (_cellSize + _spacing) - _spacing)[static_cast<int>(axis)], 0.0F) + PaddingAlong(axis);
    return {size, size, -1};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const int index = static_cast<int>(axis);
    const auto children = LayoutChildren();
    const int columns = CellCounts(static_cast<int>(children.size())).x;
    // The block of cells is aligned as a whole, so a last row that is not full begins at the same
    // place as the others.
    const float start = AlignedStart(axis, Measure(axis).preferred - PaddingAlong(axis));
    int number = 0;
    for (const Ref<RectTransform>& child : children) {
        // With 3 columns, child number 4 lands in column 1 of row 1, both counted from 0.
        const Vector2 cell = Vector2Int(number % columns, number / columns);
        PlaceChild(*child, axis, start + (cell * (_cellSize + _spacing))[index], _cellSize[index]);
        ++number;
    }
}

}

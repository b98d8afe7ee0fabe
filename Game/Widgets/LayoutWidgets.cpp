/*
 * Places children on a circle, derives a preferred size from a rectangle's other side, and scales
 * an object with its parent. The radial group works inside the layout pass, so changing its angles
 * only marks it dirty. The other two recompute from current rectangles on every update and keep no
 * earlier result.
 */
#include "Game/Widgets/LayoutWidgets.h"

#include "Engine/Interface/LayoutElement.h"

namespace Kestrane::Game::Runtime::inline Widgets {

namespace {

/// Turns about z, then x, then y, as authored angles read.
Quaternion FromEuler(Vector3 degrees) {
    // In a quaternion product the rightmost factor acts first, so the order of these factors
    // matters.
    return glm::angleAxis(glm::radians(degrees.y), Vector3(0, 1, 0)) *
           glm::angleAxis(glm::radians(degrees.x), Vector3(1, 0, 0)) * Math::RotationZ(degrees.z);
}

}

KESTRANE_TYPE(RadialLayoutGroup);
KESTRANE_TYPE(LayoutElementAspectRatioFitter);
KESTRANE_TYPE(ParentRectSizeToScaleAdapter);

void RadialLayoutGroup::Describe(Type<RadialLayoutGroup>& type) {
    type.Is<LayoutGroup>()
        .Field("_startAngle", &RadialLayoutGroup::_startAngle)
        .Field("_maxAngle", &RadialLayoutGroup::_maxAngle)
        .Field("_handleElementRotation", &RadialLayoutGroup::_handleElementRotation)
        .Field("_elementRotation", &RadialLayoutGroup::_elementRotation)
        .Field("_isClockwise", &RadialLayoutGroup::_isClockwise);
}

void RadialLayoutGroup::SetAngles(float startAngle, float maxAngle) {
    _startAngle = startAngle;
    _maxAngle = maxAngle;
    Layout::MarkDirty(*this);
}

void RadialLayoutGroup::Arrange(Axis axis) {
    // Widths need nothing of a circle; the children are placed once, with the heights.
    if (axis != Axis::Vertical) {
        return;
    }
    const std::vector<Ref<RectTransform>> children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const Rect area = InnerRect();
    // Half the shorter side keeps the circle inside the area: 200 by 100 gives a radius of 50. The
    // children's own sizes are not counted.
    const float radius = std::min(area.width, area.height) / 2;
    // Dividing by the count, not the count less one, keeps the last child off the first on a full
    // circle: 4 children over 360 degrees stand at 0, 90, 180 and 270. On an open arc the far end
    // stays free, so 3 children over 90 stand at 0, 30 and 60.
    const float step = _maxAngle / static_cast<float>(children.size());
    for (std::size_t index = 0; index < children.size(); ++index) {
        const float angle = _startAngle + step * static_cast<float>(index);
        // The start angle is negated along with the steps, so a clockwise start of 90 lies at -90.
        const Quaternion rotation = Math::RotationZ(_isClockwise ? -angle : angle);
        const Vector3 direction = rotation * Vector3(1, 0, 0);
        children[index]->SetAnchoredPosition(area.Center() + Vector2(direction) * radius);
        // The authored turn is applied within the child's already rotated frame. With the default
        // of -90 about z, the child's up axis points away from the centre. When rotation is not
        // handled, any rotation the child had is reset.
        children[index]->SetLocalRotation(_handleElementRotation ? rotation * FromEuler(_elementRotation)
                                                                 : Quaternion(1, 0, 0, 0));
    }
}

void LayoutElementAspectRatioFitter::Describe(Type<LayoutElementAspectRatioFitter>& type) {
    type.Is<Component>()
        .Requires<LayoutElement>()
        .Field("_aspectMode", &LayoutElementAspectRatioFitter::_aspectMode)
        .Field("_aspectRatio", &LayoutElementAspectRatioFitter::_aspectRatio);
}

void LayoutElementAspectRatioFitter::UpdateSizes() const {
    const Ref<LayoutElement> element = GetComponent<LayoutElement>();
    const auto rect = GetTransform().As<RectTransform>();
    if (!element || !rect) {
        return;
    }
    // The ratio multiplies the side that is read, so its meaning swaps with the mode. A ratio of
    // 0.5 turns a width of 200 into a preferred height of 100, or a height of 200 into a preferred
    // width of 100.
    switch (_aspectMode) {
        case AspectMode::WidthControlsHeight:
            element->SetPreferredWidth(-1);
            element->SetPreferredHeight(rect->GetRect().width * _aspectRatio);
            break;
        case AspectMode::HeightControlsWidth:
            element->SetPreferredHeight(-1);
            element->SetPreferredWidth(rect->GetRect().height * _aspectRatio);
            break;
        case AspectMode::None: break;
    }
}

void ParentRectSizeToScaleAdapter::Describe(Type<ParentRectSizeToScaleAdapter>& type) {
    type.Is<BaseBehaviour>()
        .Field("_referenceScale", &ParentRectSizeToScaleAdapter::_referenceScale)
        .Field("_referenceSize", &ParentRectSizeToScaleAdapter::_referenceSize)
        .Field("_scaleFactor", &ParentRectSizeToScaleAdapter::_scaleFactor);
}

void ParentRectSizeToScaleAdapter::Update() {
    const Ref<Transform> parent = GetTransform()->Parent();
    const auto parentRect = parent ? parent.As<RectTransform>() : Ref<RectTransform>();
    if (!parentRect) {
        return;
    }
    const Rect size = parentRect->GetRect();
    // Each axis is scaled by itself, so a parent that changes shape stretches the object. With a
    // reference scale of 1, a reference size of 100 by 100 and a factor of 1, a parent of 200 by
    // 50 gives 2 and 0.5. Both reference sizes are divisors and must not be zero.
    GetTransform()->SetLocalScale({_referenceScale.x * size.width / _referenceSize.x * _scaleFactor,
                                   _scaleFactor * (_referenceScale.y * size.height / _referenceSize.y), 1});
}

}

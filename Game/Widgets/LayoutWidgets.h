#pragma once

#include "Core/Core.h"
#include "Engine/Interface/LayoutGroup.h"

namespace Kestrane::Engine {
class LayoutElement;
}

namespace Kestrane::Game::Runtime::inline Widgets {

/// Spreads its children evenly over an arc of a circle that fits inside its margins.
class RadialLayoutGroup final : public LayoutGroup {
public:
    static void Describe(Type<RadialLayoutGroup>& type);

    /// The next layout pass uses them.
    void SetAngles(float startAngle, float maxAngle);

protected:
    void Arrange(Axis axis) override;

private:
    float _startAngle = 0;
    float _maxAngle = 360;
    bool _handleElementRotation = true;
    Vector3 _elementRotation{0, 0, -90};
    bool _isClockwise = true;
};

/// Drives one side of its layout element's preferred size from the other side of its rectangle.
class LayoutElementAspectRatioFitter final : public Component {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth };

    static void Describe(Type<LayoutElementAspectRatioFitter>& type);

private:
    void OnEnable() override { UpdateSizes(); }
    void OnDisable() override { UpdateSizes(); }
    void Update() override { UpdateSizes(); }
    void OnRectTransformDimensionsChange() override { UpdateSizes(); }
    void UpdateSizes() const;

    AspectMode _aspectMode = AspectMode::None;
    float _aspectRatio = 1;
};

/// Scales its object with its parent's size, as it was scaled at an authored size.
class ParentRectSizeToScaleAdapter final : public BaseBehaviour {
public:
    static void Describe(Type<ParentRectSizeToScaleAdapter>& type);

    float ScaleFactor() const { return _scaleFactor; }
    /// A negative factor is taken as 0.
    void SetScaleFactor(float factor) { _scaleFactor = std::max(factor, 0.0F); }

private:
    void Awake() override { SetScaleFactor(_scaleFactor); }
    void Update() override;

    Vector2 _referenceScale{1, 1};
    Vector2 _referenceSize{1, 1};
    float _scaleFactor = 1;
};

}

#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {
class TransformLookupId;
class TransformLookupSystem;
}
namespace Kestrane::Engine {
class Canvas;
class Skeleton;
}

namespace Kestrane::Game::Runtime::inline Widgets {

/// Keeps an interface rectangle over a published object of the scene, as the main camera sees it.
class UiTransformFollower final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<UiTransformFollower>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void LateUpdate() override;

    std::shared_ptr<TransformLookupId> _followToId;
    Ref<TransformLookupSystem> _transformLookupSystem;
    Ref<Transform> _followTo;
    Ref<RectTransform> _rect;
};

/// Screen points in the space of an interface rectangle. Screen points are pixels from the lower left.
class UIUtils {
public:
    /// Through the root of the nearest canvas above the rectangle, inactive ones too; none without a canvas.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect,
                                                                     Vector2 screenPoint);
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect,
                                                                     Vector2 screenPoint,
                                                                     const Ref<Canvas>& rootCanvas);
    /// On the rectangle's plane.
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect,
                                                                     Vector2 screenPoint,
                                                                     const Ref<Canvas>& rootCanvas);
};

/// Tints a skeletal animation with a colour that may itself be animated.
class SkeletonColorSetter final : public BaseBehaviour {
public:
    static void Describe(Type<SkeletonColorSetter>& type);

    Color SkeletonColor() const { return _nonSerializedColor; }
    /// Applies a colour that differs from the last one applied.
    void SetSkeletonColor(Color color);

private:
    void Awake() override;
    void Update() override { SetSkeletonColor(_color); }

    Color _color = Color::White();
    Ref<Skeleton> _skeleton;
    /// Nothing has been applied yet.
    std::optional<Color> _appliedColor;
    Color _nonSerializedColor = Color::White();
};

}

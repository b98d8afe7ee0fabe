#pragma once

#include "Engine/Animation/Animated.h"
#include "Engine/Math/Color.h"
#include "Engine/Skeletons/SkeletonData.h"
#include "Engine/Skeletons/SkeletonState.h"

namespace Kestrane::Engine {

/// A figure of bones that plays named animations. The bones are the objects under it, as authored in their setup
/// pose, with its own object as the root; the slots are the sprites or images on them.
class Skeleton : public Animated {
public:
    static void Describe(Type<Skeleton>& type);

    const std::shared_ptr<SkeletonData>& Data() const { return _data; }
    bool IsValid() const { return _data != nullptr; }
    /// The same object for the skeleton's whole life. The first use initialises the skeleton.
    SkeletonState& GetState();

    const std::string& StartingAnimation() const { return _startingAnimation; }
    void SetStartingAnimation(std::string name) { _startingAnimation = std::move(name); }
    bool StartingLoop() const { return _loop; }
    /// What track 0 plays; empty for nothing.
    std::string AnimationName();
    /// Puts the skin on at once if the skeleton is initialised.
    void SetInitialSkinName(std::string name);
    /// Puts on the initial skin and plays the starting animation; a second time only with `overwrite`.
    void Initialize(bool overwrite);

    /// One step now, besides the frame's.
    void Advance(float seconds);
    /// Puts the bones where the tracks have them, without moving on.
    void ShowPose();
    void SetToSetupPose();
    /// Multiplies the colours of all slots.
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// A frozen skeleton is not stepped by the frame.
    bool IsFrozen() const { return _isFrozen; }
    void SetFrozen(bool frozen);

    /// The first of that name; empty if there is none.
    Ref<Transform> FindBone(std::string_view name) const;
    /// From the root, in the skeleton's own units.
    Vector3 BonePosition(const Transform& bone) const;

private:
    friend class SkeletonState;

    struct TintedSlot {
        Ref<Component> component;
        Color* color;
        Color untinted;
    };

    /// The size of one of the skeleton's units in its object's space.
    virtual float UnitSize() const { return 1; }

    void Awake() override;
    void OnEnable() override;
    bool Step(float seconds) override;
    void ApplySkin();
    void RemoveTint();
    void ApplyTint();

    std::shared_ptr<SkeletonData> _data;
    std::string _startingAnimation;
    bool _loop = true;
    std::string _initialSkinName;
    float _defaultMix = 0.1F;

    SkeletonState _state{*this};
    Pose _skin;
    Color _color;
    std::vector<TintedSlot> _tintedSlots;
    bool _isInitialized = false;
    bool _isFrozen = false;
};

/// A skeleton in the world.
class SkeletonAnimation final : public Skeleton {};

/// A skeleton on a canvas. Its unit is the canvas's reference pixels per unit.
class SkeletonGraphic final : public Skeleton {
private:
    float UnitSize() const override;
};

}

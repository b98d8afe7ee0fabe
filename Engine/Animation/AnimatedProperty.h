#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/GameObject.h"

namespace Kestrane::Engine {

/// What one track drives, seen as up to four numbers. Using it after its object has gone does nothing.
class AnimatedProperty {
public:
    /// Throws `ContentError` if there is no such object, component or field, or if the field cannot be animated.
    AnimatedProperty(const Transform& root, const ClipTrack& track);

    static bool IsShorthand(std::string_view property);

    /// Whether values between two keys mean anything.
    bool CanBlend() const { return _kind == Kind::Floats || _kind == Kind::Angle; }
    bool HoldsAsset() const { return _kind == Kind::Asset; }

    Vector4 Get() const;
    void Set(Vector4 value) const;
    Variant GetAsset() const;
    void SetAsset(const Variant& asset) const;

    /// Takes those numbers of `rest` that it shares with `other` from `otherRest`.
    void ReadRestFrom(Vector4& rest, const AnimatedProperty& other, Vector4 otherRest) const;

    bool operator==(const AnimatedProperty& other) const;

private:
    enum class Kind { Floats, Angle, Integer, Flag, Activity, Asset };

    void BindShorthand(Transform& object, const ClipTrack& track);
    bool TryBind(Component& component, std::string_view field, int firstNumber = 0, int count = 4);

    Ref<Component> _owner;
    BoundField _field;
    Kind _kind = Kind::Activity;
    int _count = 1;
};

}

/*
 * Plays animation tracks on the bones, over a setup pose and a skin, and tints the slots. Waking
 * or the first `GetState` initialises it; each step then moves the tracks on and shows their pose.
 * The tint is multiplied into the slots' own colour fields, so whatever writes a pose or skin must
 * take it off first and put it back afterwards.
 */
#include "Engine/Skeletons/Skeleton.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

namespace Kestrane::Engine {

KESTRANE_TYPE(SkeletonAnimation, Skeleton);
KESTRANE_TYPE(SkeletonGraphic, Skeleton);

void Skeleton::Describe(Type<Skeleton>& type) {
    type.Is<Animated>()
        .Field("_data", &Skeleton::_data)
        .Field("_startingAnimation", &Skeleton::_startingAnimation)
        .Field("_loop", &Skeleton::_loop)
        .Field("_initialSkinName", &Skeleton::_initialSkinName)
        .Field("_defaultMix", &Skeleton::_defaultMix);
}

SkeletonState& Skeleton::GetState() {
    Initialize(false);
    return _state;
}

std::string Skeleton::AnimationName() {
    const std::shared_ptr<TrackEntry> entry = GetState().Current(0);
    return entry ? entry->AnimationName() : "";
}

void Skeleton::SetInitialSkinName(std::string name) {
    _initialSkinName = std::move(name);
    if (_isInitialized) {
        ApplySkin();
    }
}

void Skeleton::Initialize(bool overwrite) {
    // Without data it returns before the flag is set, so a later call can still initialise.
    if (!IsValid() || (std::exchange(_isInitialized, true) && !overwrite)) {
        return;
    }
    _state.ClearTracks();
    SetToSetupPose();
    ApplySkin();
    if (!_startingAnimation.empty()) {
        _state.SetAnimation(0, _startingAnimation, _loop);
    }
}

void Skeleton::Advance(float seconds) {
    GetState().Advance(seconds);
    ShowPose();
}

void Skeleton::ShowPose() {
    RemoveTint();
    _state.Apply();
    ApplyTint();
}

void Skeleton::SetToSetupPose() {
    RemoveTint();
    _state.RestorePose();
    ApplyTint();
}

void Skeleton::SetColor(Color color) {
    RemoveTint();
    _color = color;
    ApplyTint();
}

void Skeleton::SetFrozen(bool frozen) {
    _isFrozen = frozen;
    Wake();
}

// The search starts with the skeleton's own object and takes in inactive ones.
Ref<Transform> Skeleton::FindBone(std::string_view name) const {
    for (const Ref<Transform>& bone : GetComponentsInChildren<Transform>(Inactive::Include)) {
        if (bone->Name() == name) {
            return bone;
        }
    }
    return nullptr;
}

// With a unit size of 100, a bone 250 from the root is at 2.5.
Vector3 Skeleton::BonePosition(const Transform& bone) const {
    return GetTransform()->InverseTransformPoint(bone.Position()) / UnitSize();
}

void Skeleton::Awake() {
    Initialize(false);
}

void Skeleton::OnEnable() {
    Wake();
}

bool Skeleton::Step(float seconds) {
    // A frozen skeleton reports nothing left to do; `SetFrozen` calls `Wake` after each change of
    // the flag.
    if (_isFrozen) {
        return false;
    }
    Advance(seconds);
    return _state.IsBusy();
}

void Skeleton::ApplySkin() {
    const std::shared_ptr<AnimationClip> skin = _data->FindSkin(_initialSkinName);
    // Thrown before anything is taken off, so an unknown name leaves the skin being worn in place.
    if (!skin && !_initialSkinName.empty()) {
        throw ArgumentError(fmt::format("{} has no skin '{}'.", ToString(), _initialSkinName), "name");
    }
    RemoveTint();
    _skin.Restore();
    if (skin) {
        _skin.Begin(*GetTransform(), skin, Pose::Leftovers::Restore);
        _skin.Apply(0);
    }
    ApplyTint();
}

void Skeleton::RemoveTint() {
    for (const TintedSlot& slot : std::exchange(_tintedSlots, {})) {
        // The colour lies inside the component, so it may be written only while that exists.
        if (slot.component) {
            *slot.color = slot.untinted;
            slot.component->OnFieldsAnimated();
        }
    }
}

void Skeleton::ApplyTint() {
    // White would change nothing. A filled list means the tint is on already, and a second pass
    // would multiply it in twice.
    if (_color == Color::White() || !_tintedSlots.empty()) {
        return;
    }
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        // A slot is whatever shows a sprite.
        const std::optional<BoundField> field = BindField(*component, "_color");
        if (Color* color = field && BindField(*component, "_sprite") ? field->As<Color>() : nullptr) {
            // Stores the colour before tinting it: 0.8 under a tint of 0.5 shows 0.4, and
            // `RemoveTint` puts back 0.8. Dividing could not undo a tint of 0.
            _tintedSlots.push_back({component, color, *color});
            *color = *color * _color;
            component->OnFieldsAnimated();
        }
    }
}

float SkeletonGraphic::UnitSize() const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->ReferencePixelsPerUnit() : 1;
}

}

/*
 * Ties a clip track to one component field, or to an object's active flag, so that an animation
 * can read and write it as up to four floats or as an asset. The constructor finds the object,
 * binds the field through `TryBind`, and settles the kind, address and count by which `Get` and
 * `Set` then work. Field writes that change something are reported to the component through
 * `OnFieldsAnimated`. The address is a raw pointer into the component, so `_owner` is checked
 * before it is used; without an owner, reads give zeros or null and writes do nothing.
 */
#include "Engine/Animation/AnimatedProperty.h"

#include "Engine/Math/Math.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

#include <cstring>

namespace Kestrane::Engine {

namespace {

/// A short name for some of a field's numbers, on the first component that has the field.
struct PropertyShorthand {
    std::string_view name;
    /// Tried in this order.
    std::array<std::string_view, 2> fields;
    // Offset in floats from the start of the field: 3 picks the fourth number of `_color`.
    int first;
    // An upper limit, which `TryBind` lowers to what the field has left after `first`.
    int count;
};

// Rows may share a name, and their order matters: `alpha` looks for `_alpha` on every component
// before it settles for the fourth number of `_color`.
constexpr std::array PropertyShorthands{
    PropertyShorthand{"position", {"_anchoredPosition", "_localPosition"}, 0, 2},
    PropertyShorthand{"x", {"_anchoredPosition", "_localPosition"}, 0, 1},
    PropertyShorthand{"y", {"_anchoredPosition", "_localPosition"}, 1, 1},
    PropertyShorthand{"rotation", {"_localRotation"}, 0, 1},
    PropertyShorthand{"scale", {"_localScale"}, 0, 2},
    PropertyShorthand{"scaleX", {"_localScale"}, 0, 1},
    PropertyShorthand{"scaleY", {"_localScale"}, 1, 1},
    PropertyShorthand{"color", {"_color"}, 0, 4},
    PropertyShorthand{"alpha", {"_alpha"}, 0, 1},
    PropertyShorthand{"alpha", {"_color"}, 3, 1},
    PropertyShorthand{"sprite", {"_sprite"}, 0, 1},
};

// 0 means the field is not made of plain floats, and `TryBind` goes on to the other kinds. A
// quaternion is one of those, since it is animated as a single angle.
int FloatsIn(const BoundField& field) {
    if (field.As<Vector4>() || field.As<Color>()) {
        return 4;
    }
    if (field.As<Vector3>()) {
        return 3;
    }
    if (field.As<Vector2>()) {
        return 2;
    }
    return field.As<float>() ? 1 : 0;
}

}

AnimatedProperty::AnimatedProperty(const Transform& root, const ClipTrack& track) {
    const Ref<Transform> object = track.path.empty() ? root.GetTransform() : root.Find(track.path);
    if (!object) {
        throw ContentError(fmt::format("there is no object '{}'", track.path));
    }
    // Must be set before binding, because `TryBind` accepts a field of some other type only if the
    // kind is already `Asset`.
    if (!track.assets.empty()) {
        _kind = Kind::Asset;
    }
    if (!track.componentType) {
        BindShorthand(*object, track);
    } else if (const Ref<Component> component = object->GetGameObject()->FindComponent(*track.componentType)) {
        TryBind(*component, track.property);
    }
    // Binding sets `_owner` only on success, so this catches a missing component as well as a
    // missing or unsuitable field.
    if (!_owner) {
        throw ContentError(fmt::format("'{}' has no '{}' that can be animated", object->Name(), track.property));
    }
    // Numbers without a curve of their own are left alone: 2 curves on the 4 numbers of `color`
    // bind the first 2. A single curve does not reduce the count.
    if (track.curves.size() > 1) {
        _count = std::min(_count, static_cast<int>(track.curves.size()));
    }
}

bool AnimatedProperty::IsShorthand(std::string_view property) {
    // `active` is not in the table because it is a state of the game object, not a field.
    return property == "active" || std::ranges::count(PropertyShorthands, property, &PropertyShorthand::name) > 0;
}

void AnimatedProperty::BindShorthand(Transform& object, const ClipTrack& track) {
    if (track.property == "active") {
        // No field is bound; the owner only serves to reach the game object.
        _owner = &object;
        return;
    }
    for (const PropertyShorthand& shorthand : PropertyShorthands) {
        if (shorthand.name != track.property) {
            continue;
        }
        // Field order outranks component order: the second name is tried only after no component
        // has accepted the first.
        for (const std::string_view field : shorthand.fields) {
            for (const std::shared_ptr<Component>& component : object.GetGameObject()->Components()) {
                if (TryBind(*component, field, shorthand.first, shorthand.count)) {
                    return;
                }
            }
        }
    }
}

bool AnimatedProperty::TryBind(Component& component, std::string_view field, int firstNumber, int count) {
    const std::optional<BoundField> bound = BindField(component, field);
    if (!bound) {
        return false;
    }
    _field = *bound;
    if (const int floats = FloatsIn(_field)) {
        _kind = Kind::Floats;
        // For `y` on a `Vector3`, the address moves one float on and the count is min(1, 3 - 1) =
        // 1.
        _field.address = static_cast<float*>(_field.address) + firstNumber;
        _count = std::min(count, floats - firstNumber);
    } else if (_field.As<Quaternion>()) {
        _kind = Kind::Angle;
    } else if (_field.As<int>()) {
        _kind = Kind::Integer;
    } else if (_field.As<bool>()) {
        _kind = Kind::Flag;
    } else if (_kind != Kind::Asset) {
        return false;
    }
    // Set last, so a failed attempt may leave `_field` changed but does not make the property look
    // bound.
    _owner = &component;
    return true;
}

Vector4 AnimatedProperty::Get() const {
    Vector4 value(0);
    if (!_owner) {
        return value;
    }
    switch (_kind) {
        // Copies only the bound numbers; the rest of the result stays 0.
        case Kind::Floats: std::memcpy(&value.x, _field.address, _count * sizeof(float)); break;
        case Kind::Angle: value.x = Math::AngleZ(*static_cast<Quaternion*>(_field.address)); break;
        case Kind::Integer: value.x = static_cast<float>(*static_cast<int*>(_field.address)); break;
        case Kind::Flag: value.x = *static_cast<bool*>(_field.address) ? 1 : 0; break;
        case Kind::Activity: value.x = _owner->GetGameObject()->IsActiveSelf() ? 1 : 0; break;
        case Kind::Asset: break;
    }
    return value;
}

void AnimatedProperty::Set(Vector4 value) const {
    Component* owner = _owner.Get();
    if (!owner) {
        return;
    }
    const auto write = [&](auto newValue) {
        // The cast takes its type from the new value, so each caller must pass exactly the type
        // the field has. An unchanged value is not reported.
        if (std::exchange(*static_cast<decltype(newValue)*>(_field.address), newValue) != newValue) {
            owner->OnFieldsAnimated();
        }
    };
    switch (_kind) {
        case Kind::Floats:
            // Compares and copies just the bound numbers, so animating `x` leaves the field's `y`
            // as it is.
            if (std::memcmp(_field.address, &value.x, _count * sizeof(float)) != 0) {
                std::memcpy(_field.address, &value.x, _count * sizeof(float));
                owner->OnFieldsAnimated();
            }
            break;
        case Kind::Angle: write(Math::RotationZ(value.x)); break;
        case Kind::Integer: write(Math::RoundToInt(value.x)); break;
        // Values between 0 and 1 switch at the middle: 0.4 is false, 0.5 is true.
        case Kind::Flag: write(value.x >= 0.5F); break;
        case Kind::Activity: owner->GetGameObject()->SetActive(value.x >= 0.5F); break;
        case Kind::Asset: break;
    }
}

Variant AnimatedProperty::GetAsset() const {
    return _owner ? _field.Get() : Variant();
}

void AnimatedProperty::SetAsset(const Variant& asset) const {
    // Compares which object is held, so setting the same asset again is not reported.
    if (_owner && _field.Get().HeldObject() != asset.HeldObject()) {
        _field.Set(asset);
        _owner->OnFieldsAnimated();
    }
}

bool AnimatedProperty::operator==(const AnimatedProperty& other) const {
    // The count is needed because `x` and `position` start at the same address and differ only in
    // how many numbers they cover.
    return _owner == other._owner && _field.address == other._field.address && _count == other._count;
}

// Fills in `rest` for the numbers that both properties cover, and leaves its other entries as they
// were.
void AnimatedProperty::ReadRestFrom(Vector4& rest, const AnimatedProperty& other, Vector4 otherRest) const {
    // The same field on the same owner puts both addresses within one run of floats, which the
    // subtraction below relies on.
    if (_kind != Kind::Floats || _field.info != other._field.info || _owner != other._owner) {
        return;
    }
    // For this `y` and another `position`, the shift is 1 and `rest[0]` takes `otherRest[1]`. The
    // other way round it is -1: index 0 falls outside and `rest[1]` takes `otherRest[0]`.
    const std::ptrdiff_t shift = static_cast<float*>(_field.address) - static_cast<float*>(other._field.address);
    for (int index = 0; index < _count; ++index) {
        if (index + shift >= 0 && index + shift < other._count) {
            rest[index] = otherRest[static_cast<int>(index + shift)];
        }
    }
}

}

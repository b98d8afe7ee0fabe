/*
 * Writes clips onto the properties of the objects under a root, and can put those properties back
 * as they were. Begin binds a clip and notes where each property stands; Apply then writes the
 * clip at a given time, blended from there by a weight, so Begin must come first. All clips share
 * one list of targets, one for each distinct property, which is how a new clip knows what earlier
 * ones have moved.
 */
#include "Engine/Animation/Pose.h"

#include "Engine/Animation/Animated.h"
#include "Engine/Base/Log.h"
#include "Engine/Math/Math.h"

#include <fmt/format.h>

namespace Kestrane::Engine {

namespace {

bool TryCallByName(Component& component, const ClipEvent& event) {
    std::vector<Variant> arguments;
    for (const MethodInfo* method : component.GetType().FindMethods(event.name)) {
        // Filled anew for each overload, since the argument depends on it: 2.7 goes to an int
        // parameter as 3, and to others unchanged. The first overload that accepts it is called.
        arguments.clear();
        if (event.argument) {
            const bool wantsInteger = event.argument->Is<float>() && !method->parameters.empty() &&
                                      *method->parameters.front().rtti == typeid(int);
            arguments.push_back(wantsInteger ? Variant(Math::RoundToInt(event.argument->As<float>()))
                                             : *event.argument);
        }
        if (method->Accepts(arguments)) {
            Log::Guard(&component, [&] { method->call(&component, arguments); });
            return true;
        }
    }
    return false;
}

}

void Pose::Begin(const Transform& root, const std::shared_ptr<AnimationClip>& clip, Leftovers leftovers) {
    const BoundClip& bound = Bind(root, clip);
    for (Target& target : _targets) {
        target.track = nullptr;
    }
    for (const auto& [track, index] : bound.targets) {
        _targets[index].track = track;
    }
    for (Target& target : _targets) {
        target.blendStart = target.property.Get();
        // Only what an earlier clip moved and this one leaves alone goes back. A property that is
        // still displaced keeps the rest it has, for its present value is an animated one.
        target.isReturning = !target.track && target.isDisplaced && leftovers == Leftovers::Restore;
        if (target.track && !target.isDisplaced) {
            RememberRest(target);
        }
    }
}

void Pose::RememberRest(Target& target) {
    target.rest = target.blendStart;
    target.restAsset = target.property.HoldsAsset() ? target.property.GetAsset() : Variant();
    // "scaleX" may begin while an earlier clip's "scale" still has it out of place.
    for (const Target& other : _targets) {
        if (other.isDisplaced) {
            target.property.ReadRestFrom(target.rest, other.property, other.rest);
        }
    }
    // Set only now, so that the loop above does not take the target for one of the others.
    target.isDisplaced = true;
}

void Pose::Apply(float time, float weight) {
    // The leftovers go first, since they may share numbers with the clip's tracks. Both walks go by index, because
    // switching an object on runs game code, which may begin another clip.
    for (std::size_t index = 0; index < _targets.size(); ++index) {  // NOLINT(modernize-loop-convert)
        if (Target& target = _targets[index]; target.isReturning) {
            // Settled before the write, which may lead to another Begin that sets these flags
            // anew. At full weight the return is over, and this write is the last.
            target.isReturning = target.isDisplaced = weight < 1;
            target.Write(target.rest, target.restAsset, weight);
        }
    }
    for (std::size_t index = 0; index < _targets.size(); ++index) {  // NOLINT(modernize-loop-convert)
        if (const ClipTrack* track = _targets[index].track) {
            const Vector4 value = track->Evaluate(time);
            // For a track of assets the value's x is an index, with any fraction cut off.
            const Variant asset = track->assets.empty() ? Variant() : track->assets[static_cast<std::size_t>(value.x)];
            _targets[index].Write(value, asset, weight);
        }
    }
}

void Pose::Target::Write(Vector4 value, const Variant& asset, float weight) const {
    if (property.HoldsAsset()) {
        property.SetAsset(asset);
    } else {
        // From 10 towards 20, a weight of 0.25 gives 12.5. What cannot blend takes its new value
        // at any weight, as assets do.
        property.Set(weight < 1 && property.CanBlend() ? Math::Lerp(blendStart, value, weight) : value);
    }
}

void Pose::Restore() {
    for (Target& target : _targets) {
        target.track = nullptr;
        target.isReturning = target.isDisplaced;
    }
    Apply(0);
}

void Pose::Send(const Transform& root, const ClipEvent& event) {
    bool wasHeard = false;
    if (const Ref<Transform> object = event.path.empty() ? root.GetTransform() : root.Find(event.path)) {
        for (const Ref<Component>& component : object->GetComponents<Component>()) {
            // An event such as "Play" is not meant for the player of the clip itself.
            if (component && !(event.path.empty() && component.As<Animated>())) {
                // The operator does not short-circuit, so the other components still get the event
                // after one has taken it.
                wasHeard |= TryCallByName(*component, event);
            }
        }
    }
    if (!wasHeard) {
        Log::Error(fmt::format("Nothing takes the animation event '{}'.", event.name), &root);
    }
}

const Pose::BoundClip& Pose::Bind(const Transform& root, const std::shared_ptr<AnimationClip>& clip) {
    // Bindings are found by clip alone, so a pose must stay with one root.
    if (const auto known = std::ranges::find(_clips, clip, &BoundClip::clip); known != _clips.end()) {
        return *known;
    }
    BoundClip bound{clip, {}};
    for (const ClipTrack& track : clip->Tracks()) {
        try {
            const AnimatedProperty property(root, track);
            const auto index =
                static_cast<std::size_t>(std::ranges::find(_targets, property, &Target::property) - _targets.begin());
            if (index == _targets.size()) {
                _targets.emplace_back(property);
            }
            bound.targets.emplace_back(&track, index);
        } catch (const ContentError& error) {
            // A track that cannot be bound is left out, and the others still play. The binding is
            // kept, so this is logged once per clip and not at every Begin.
            Log::Error(fmt::format("Clip '{}': {}.", clip->Name(), error.what()), &root);
        }
    }
    return _clips.emplace_back(std::move(bound));
}

}

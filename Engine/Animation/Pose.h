#pragma once

#include "Engine/Animation/AnimatedProperty.h"
#include "Engine/Animation/AnimationClip.h"

namespace Kestrane::Engine {

/// Writes clips onto an object and those under it, and remembers what it changed so that it can change it back.
class Pose {
public:
    /// What becomes of properties that an earlier clip moved and the next one does not.
    enum class Leftovers { Keep, Restore };

    /// Makes `clip` the one that `Apply` writes. A track without a target is logged, once, and left out.
    void Begin(const Transform& root, const std::shared_ptr<AnimationClip>& clip, Leftovers leftovers);
    /// Writes the clip's values at `time`; a `weight` below 1 blends from how things stood at `Begin`.
    void Apply(float time, float weight = 1);
    /// Puts everything back as it was before any clip moved it.
    void Restore();

    /// Calls the event's method on each component of its object that has it.
    static void Send(const Transform& root, const ClipEvent& event);

private:
    struct Target {
        explicit Target(const AnimatedProperty& driven) : property(driven) {}

        void Write(Vector4 value, const Variant& asset, float weight) const;

        AnimatedProperty property;
        Vector4 rest;
        Vector4 blendStart;
        Variant restAsset;
        const ClipTrack* track = nullptr;
        bool isDisplaced = false;
        bool isReturning = false;
    };

    struct BoundClip {
        std::shared_ptr<AnimationClip> clip;
        std::vector<std::pair<const ClipTrack*, std::size_t>> targets;
    };

    void RememberRest(Target& target);
    const BoundClip& Bind(const Transform& root, const std::shared_ptr<AnimationClip>& clip);

    std::vector<Target> _targets;
    std::vector<BoundClip> _clips;
};

}

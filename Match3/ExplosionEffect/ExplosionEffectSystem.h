#pragma once

#include "Core/Core.h"
#include "Engine/Animation/AnimationCurve.h"

#include <array>

namespace Kestrane::Match3::Runtime::inline ExplosionEffect {

/// Runs the distortion waves of blasts, and publishes them as the global values that the shaders read.
class ExplosionEffectSystem final : public BaseBehaviour {
public:
    /// Distances are in world units.
    class EffectSettings {
    public:
        static void Describe(Type<EffectSettings>& type);

        /// Where the wave ends.
        float TransformationRadius() const { return _maxRadius + _transformationDistance; }
        /// Seconds from the starting circle to where the wave ends; not finite for a wave that never ends.
        float Duration() const { return (TransformationRadius() - _minRadius) / _baseSpeed; }
        float BaseSpeed() const { return _baseSpeed; }

    private:
        friend ExplosionEffectSystem;

        float _displacementMin = 0.1F;
        float _displacementMax = 0.5F;
        AnimationCurve _displacementEasing = AnimationCurve::Linear(0, 0, 1, 1);
        float _minRadius = 0.78F;
        float _maxRadius = 2;
        float _transformationDistance = 1;
        float _baseSpeed = 6;
        AnimationCurve _easing = AnimationCurve::Linear(0, 0, 1, 1);
    };

    /// The size of the shaders' arrays.
    static constexpr int ExplosionsSize = 30;

    ExplosionEffectSystem() { _effects.reserve(ExplosionsSize); }

    /// One too many is refused with a warning, and its callback runs at once.
    void CreateExplosion(Vector3 center, const EffectSettings& effectSettings, const Action<>& expirationCallback = {});
    /// Inside the square around some wave's starting circle.
    bool IsPositionInMinRadius(Vector3 position) const;
    std::vector<Vector3> EffectCenters() const;

private:
    /// One running wave.
    struct Effect {
        Effect(Vector3 origin, const EffectSettings& settings);

        bool IsExpired() const { return time >= timeMax; }
        /// By one frame; returns whether it has now ended.
        bool Advance(float deltaTime);

        Vector3 origin;
        EffectSettings settings;
        float timeMax;
        float time = 0;
        float radius;
        float displacement = 0;
    };

    template <class T>
    using PerExplosion = std::array<T, ExplosionsSize>;

    void LateUpdate() override;
    void OnDisable() override;

    /// Moves the entries at `from` of every array to `to`, shifting those between down by one.
    void MoveEntry(int from, int to);
    /// What is set when an explosion starts or ends.
    void PublishShapes() const;
    /// What changes every frame.
    void PublishProgress() const;

    // Entry i of every array belongs to `_effects[i]`; they are allocated once, with room for all.
    PerExplosion<Vector4> _centers{};
    PerExplosion<float> _displacements{};
    PerExplosion<float> _radiuses{};
    PerExplosion<float> _minRadiuses{};
    PerExplosion<float> _maxRadiuses{};
    PerExplosion<float> _displacementMinRadiuses{};
    PerExplosion<float> _displacementMaxRadiuses{};
    PerExplosion<Action<>> _expirationCallbacks{};
    std::vector<Effect> _effects;
    int _explosionsCount = 0;
};

}

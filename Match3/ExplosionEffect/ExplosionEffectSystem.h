#pragma once

#include "Core/Core.h"
#include "Engine/Animation/AnimationCurve.h"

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

    /// One too many is refused with a warning, and its callback runs at once.
    void CreateExplosion(Vector3 center, const EffectSettings& effectSettings, const Action<>& expirationCallback = {});
    /// Inside the square around some wave's starting circle.
    bool IsPositionInMinRadius(Vector3 position) const;
    std::vector<Vector3> EffectCenters() const;

private:
    struct Effect {
        bool IsExpired() const { return time >= timeMax; }

        Vector3 origin;
        EffectSettings settings;
        Action<> expirationCallback;
        float timeMax = 0;
        float time = 0;
        float radius = 0;
        float displacement = 0;
    };

    void LateUpdate() override;
    void OnDisable() override;

    static void Advance(Effect& effect);
    void PublishShapes() const;
    void PublishProgress() const;
    void Publish(const std::string& name, float (*valueOf)(const Effect&)) const;

    std::vector<Effect> _effects;
};

}

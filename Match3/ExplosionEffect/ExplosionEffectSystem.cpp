/*
 * Ages up to 30 waves once a frame and hands their shapes and progress to the shaders as global
 * arrays. CreateExplosion fills the next slot of the arrays and appends a matching effect.
 * LateUpdate advances the effects, runs the callback of each one that ends and closes the gap that
 * it leaves. One index serves the arrays and the list of effects alike, so whatever adds or
 * removes a wave must change both in the same way.
 */
#include "Match3/ExplosionEffect/ExplosionEffectSystem.h"

#include "Engine/Rendering/Material.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline ExplosionEffect {

KESTRANE_TYPE(ExplosionEffectSystem, BaseBehaviour);

void ExplosionEffectSystem::EffectSettings::Describe(Type<EffectSettings>& type) {
    type.Field("_displacementMin", &EffectSettings::_displacementMin)
        .Field("_displacementMax", &EffectSettings::_displacementMax)
        .Field("_displacementEasing", &EffectSettings::_displacementEasing)
        .Field("_minRadius", &EffectSettings::_minRadius)
        .Field("_maxRadius", &EffectSettings::_maxRadius)
        .Field("_transformationDistance", &EffectSettings::_transformationDistance)
        .Field("_baseSpeed", &EffectSettings::_baseSpeed)
        .Field("_easing", &EffectSettings::_easing);
}

ExplosionEffectSystem::Effect::Effect(Vector3 origin, const EffectSettings& settings)
    : origin(origin), settings(settings), timeMax(settings.Duration()), radius(settings._minRadius) {}

bool ExplosionEffectSystem::Effect::Advance(float deltaTime) {
    // A duration of 0 or less counts as expired from the start, so such a wave ends on its first
    // update, still at its starting radius.
    if (IsExpired()) {
        return true;
    }
    // Not yet expired, so its duration is above 0.
    time += deltaTime;
    // The last frame may overshoot the duration, and the clamp makes the curves end exactly at 1.
    // With the default settings the duration is (2 + 1 - 0.78) / 6 = 0.37 s, and half way through
    // the radius is 0.78 + 0.5 * 2.22 = 1.89.
    const float progress = Math::Clamp(time / timeMax, 0.0F, 1.0F);
    radius = settings._minRadius +
             settings._easing.Evaluate(progress) * (settings.TransformationRadius() - settings._minRadius);
    displacement = settings._displacementEasing.Evaluate(progress);
    return IsExpired();
}

void ExplosionEffectSystem::CreateExplosion(Vector3 center, const EffectSettings& effectSettings,
                                            const Action<>& expirationCallback) {
    if (_explosionsCount >= ExplosionsSize) {
        Log::Warning(fmt::format("Failed to create explosion. Maximum explosion count = {0} reached", ExplosionsSize),
                     this);
        // A caller that waits for the end of its wave is told even though none was started.
        expirationCallback();
        return;
    }
    // The old count is also the index that the effect appended below gets.
    const int index = _explosionsCount++;
    _centers[index] = Vector4(center, 1);
    _expirationCallbacks[index] = expirationCallback;
    _minRadiuses[index] = effectSettings._minRadius;
    _maxRadiuses[index] = effectSettings._maxRadius;
    _displacementMinRadiuses[index] = effectSettings._displacementMin;
    _displacementMaxRadiuses[index] = effectSettings._displacementMax;
    PublishShapes();
    _effects.emplace_back(center, effectSettings);
}

bool ExplosionEffectSystem::IsPositionInMinRadius(Vector3 position) const {
    return std::ranges::any_of(_effects, [position](const Effect& effect) {
        const float halfWidth = effect.settings._minRadius;
        // The starting radius counts, however far the wave has run, and z is ignored. At 0.78, a
        // point 0.7 away on both axes is inside, though its distance is about 0.99.
        return std::abs(position.x - effect.origin.x) < halfWidth && std::abs(position.y - effect.origin.y) < halfWidth;
    });
}

std::vector<Vector3> ExplosionEffectSystem::EffectCenters() const {
    std::vector<Vector3> centers;
    centers.reserve(_effects.size());
    for (const Effect& effect : _effects) {
        centers.push_back(effect.origin);
    }
    return centers;
}

void ExplosionEffectSystem::LateUpdate() {
    if (_explosionsCount == 0) {
        return;
    }
    // A callback may start a wave as its own ends, which leaves the count as it was but the arrays in a new order.
    bool hasChanged = false;
    const float deltaTime = FrameTime::DeltaTime();
    // The size is read anew on each round, so a wave started by a callback is advanced in this
    // same pass.
    for (std::size_t index = 0; index < _effects.size();) {
        Effect& effect = _effects[index];
        const bool hasEnded = effect.Advance(deltaTime);
        _displacements[index] = effect.displacement;
        _radiuses[index] = effect.radius;
        if (!hasEnded) {
            ++index;
            continue;
        }
        // The callback may start another explosion, which goes to the end of the list and of the arrays alike, or
        // switch the system off, which clears everything.
        const Action<> callback = std::exchange(_expirationCallbacks[index], {});
        // The callback runs from a local, so OnDisable can clear the array meanwhile without
        // destroying it. The ended wave still holds its slot until the lines below.
        Log::Guard(this, [&callback] { callback(); });
        if (!IsActiveAndEnabled()) {
            return;
        }
        hasChanged = true;
        const int last = --_explosionsCount;
        MoveEntry(static_cast<int>(index), last);
        // The erase shifts the later effects down just as the rotation shifted the arrays. The
        // index now names the next wave, so it is not raised.
        _effects.erase(_effects.begin() + static_cast<std::ptrdiff_t>(index));
    }
    PublishProgress();
    if (hasChanged) {
        PublishShapes();
    }
}

void ExplosionEffectSystem::OnDisable() {
    // Waves still running are dropped without their callbacks being run.
    _effects.clear();
    _expirationCallbacks.fill({});
    _explosionsCount = 0;
    ShaderGlobals::SetFloat("_ExplosionsCount", 0);
}

void ExplosionEffectSystem::MoveEntry(int from, int to) {
    const auto move = [from, to](auto& entries) {
        // A rotation to the left by one: with from 1 and to 3, a b c d becomes a c d b. It needs
        // from <= to, and leaves the array as it is when they are equal.
        std::rotate(entries.begin() + from, entries.begin() + from + 1, entries.begin() + to + 1);
    };
    move(_centers);
    move(_displacements);
    move(_radiuses);
    move(_minRadiuses);
    move(_maxRadiuses);
    move(_displacementMinRadiuses);
    move(_displacementMaxRadiuses);
    move(_expirationCallbacks);
}

void ExplosionEffectSystem::PublishShapes() const {
    ShaderGlobals::SetFloat("_ExplosionsCount", static_cast<float>(_explosionsCount));
    ShaderGlobals::SetVectorArray("_ExplosionCenters", _centers);
    ShaderGlobals::SetFloatArray("_ExplosionMinRadiuses", _minRadiuses);
    ShaderGlobals::SetFloatArray("_ExplosionMaxRadiuses", _maxRadiuses);
    ShaderGlobals::SetFloatArray("_ExplosionDisplacementMin", _displacementMinRadiuses);
    ShaderGlobals::SetFloatArray("_ExplosionDisplacementMax", _displacementMaxRadiuses);
}

void ExplosionEffectSystem::PublishProgress() const {
    ShaderGlobals::SetFloatArray("_ExplosionDisplacements", _displacements);
    ShaderGlobals::SetFloatArray("_ExplosionRadiuses", _radiuses);
}

}

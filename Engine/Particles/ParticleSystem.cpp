/*
 * Emits particles over time and works out their poses afresh for each drawing. `Play` reaches
 * `Begin`, which starts the clock; `LateUpdate` then compares how many particles are due with how
 * many were emitted, drops expired ones and ends the run once emission is over and none are left.
 * `_isEmitting` says whether more may come, `_isPlaying` whether `LateUpdate` has work at all.
 * `DrawParticle` changes nothing in the system: it replays a particle's random choices from its
 * seed.
 */
#include "Engine/Particles/ParticleSystem.h"

#include <random>

namespace Kestrane::Engine {
namespace {

struct ParticleSeeds {
    // Default-constructed, so it starts from the same fixed seed in each run; the systems share
    // its sequence.
    std::mt19937 source;
};

}

KESTRANE_TYPE(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Is<Renderer>()
        .Field("_sprite", &ParticleSystem::_sprite)
        .Field("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("_loop", &ParticleSystem::_loop)
        .Field("_stopAction", &ParticleSystem::_stopAction)
        .Field("_startDelay", &ParticleSystem::_startDelay)
        .Field("_duration", &ParticleSystem::_duration)
        .Field("_burst", &ParticleSystem::_burst)
        .Field("_rate", &ParticleSystem::_rate)
        .Field("_isInWorldSpace", &ParticleSystem::_isInWorldSpace)
        .Field("_lifetime", &ParticleSystem::_lifetime)
        .Field("_speed", &ParticleSystem::_speed)
        .Field("_direction", &ParticleSystem::_direction)
        .Field("_size", &ParticleSystem::_size)
        .Field("_rotation", &ParticleSystem::_rotation)
        .Field("_spin", &ParticleSystem::_spin)
        .Field("_area", &ParticleSystem::_area)
        .Field("_velocity", &ParticleSystem::_velocity)
        .Field("_gravity", &ParticleSystem::_gravity)
        .Field("_drag", &ParticleSystem::_drag)
        .Field("_color", &ParticleSystem::_color)
        .Field("_colors", &ParticleSystem::_colors)
        .Field("_sizeOverLife", &ParticleSystem::_sizeOverLife)
        .Field("_alphaOverLife", &ParticleSystem::_alphaOverLife)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // `_isPlaying` stays set, so `LateUpdate` goes on until the last particle has gone and
        // then raises `Stopped`.
        system->_isEmitting = false;
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (_sprite) {
        const Brush brush = MakeBrush();
        for (const Particle& particle : _particles) {
            DrawParticle(particle, brush, list);
        }
    }
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake) {
        Begin();
    }
}

// Ends the run at once, without raising `Stopped` or taking the stop action.
void ParticleSystem::OnDisable() {
    _particles.clear();
    _isPlaying = false;
}

void ParticleSystem::LateUpdate() {
    if (!_isPlaying) {
        return;
    }
    const double now = FrameTime::Time();
    if (const auto elapsed = static_cast<float>(now - _startTime) - _startDelay; _isEmitting && elapsed >= 0) {
        // The total due since the start, not this frame's share, so fractions are not lost between
        // frames. With a burst of 5 and a rate of 10, 0.25 seconds make 7 due and 0.31 make 8, so
        // one is added. Without looping, time is capped at the duration, so a long last frame does
        // not emit too many.
        const int due = _burst + Math::FloorToInt(_rate * (_loop ? elapsed : std::min(elapsed, _duration)));
        Emit(due - std::exchange(_emitted, due));
        _isEmitting = _loop || elapsed < _duration;
    }
    // Particles are added in order of birth, so the oldest is in front. The longer lifetime bound
    // is used because a particle's own is known only to `DrawParticle`, which skips those that end
    // sooner.
    while (!_particles.empty() && _particles.front().birth + std::max(_lifetime.x, _lifetime.y) <= now) {
        _particles.pop_front();
    }
    if (_isEmitting || !_particles.empty()) {
        return;
    }
    // Cleared before the event, so that a handler calling `Play` does not have its new run
    // switched off here.
    _isPlaying = false;
    Stopped.Raise();
    if (_stopAction == StopAction::Disable) {
        GetGameObject()->SetActive(false);
    } else if (_stopAction == StopAction::Destroy) {
        GetGameObject()->Destroy();
    }
}

// Particles of an earlier run are left to finish beside the new ones.
void ParticleSystem::Begin() {
    _isPlaying = true;
    _isEmitting = true;
    _startTime = FrameTime::Time();
    _emitted = 0;
}

void ParticleSystem::Emit(int count) {
    for (int index = 0; index < count; ++index) {
        _particles.push_back({FrameTime::Time(), GetTransform()->Position(),
                              static_cast<std::uint32_t>(Services::Get<ParticleSeeds>().source())});
    }
}

void ParticleSystem::DrawParticle(const Particle& particle, const Brush& brush, DrawList& list) const {
    // The seed gives the same choices in each frame, as long as the draws below keep their order
    // and number. A draw put in between would change all the later ones.
    std::minstd_rand chance(particle.seed);
    const auto between = [&chance](Vector2 range) {
        return Math::Lerp(range.x, range.y, static_cast<float>(chance()) / static_cast<float>(std::minstd_rand::max()));
    };
    const auto age = static_cast<float>(FrameTime::Time() - particle.birth);
    const float life = Math::InverseLerp(0, between(_lifetime), age);
    if (life >= 1) {
        return;
    }

    const float heading = glm::radians(between(_direction));
    // The integral of a speed that decays by e^(-drag * age). A speed of 4 with drag 2 covers
    // about 1.73 in one second instead of 4. Zero drag takes the plain product, since the formula
    // would divide by zero.
    const float distance = between(_speed) * (_drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age);
    Vector2 position = Vector2(std::cos(heading), std::sin(heading)) * distance + _velocity * age;
    position.x += between({-0.5F, 0.5F}) * _area.x;
    position.y += between({-0.5F, 0.5F}) * _area.y - _gravity * age * age / 2;
    // Two statements, because within one expression the compiler could choose which of the two
    // draws comes first.
    float turn = between(_rotation);
    turn += between(_spin) * age;

    Matrix4 local = glm::mat4_cast(Math::RotationZ(turn));
    local[3] = Vector4(position, 0, 1);
    Matrix4 toWorld = GetTransform()->LocalToWorld();
    if (_isInWorldSpace) {
        // Replaces the position alone: the object's present rotation and scale still act on
        // particles already out.
        toWorld[3] = Vector4(particle.origin, 0, 1);
    }
    // The ratio keeps the sprite's proportions: 200 by 100 pixels at size 0.3 give half extents of
    // 0.15 by 0.075 before the curve.
    const Vector2 extents =
        _sprite->PixelSize() / _sprite->PixelSize().x * (between(_size) * _sizeOverLife.Evaluate(life) / 2);
    const Color color = _colors.empty() ? _color : _color * _colors[chance() % _colors.size()];
    list.AddSprite(brush, toWorld * local, *_sprite, Rect::FromCorners(-extents, extents),
                   color.WithAlpha(color.a * _alphaOverLife.Evaluate(life)));
}

}

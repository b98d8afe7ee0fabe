#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Rendering/Renderer.h"

#include <deque>

namespace Kestrane::Engine {

/// Throws sprites about: a burst when it starts, and a steady stream for its duration.
///
/// A particle is only its birth and a seed, from which its whole flight is worked out when it is drawn. So it costs
/// next to nothing without drawing, and takes nothing from the game's random numbers.
class ParticleSystem final : public Renderer {
public:
    enum class StopAction { None, Disable, Destroy };

    static void Describe(Type<ParticleSystem>& type);

    /// It has stopped emitting and its last particle has gone.
    Event<> Stopped;

    // These act on the systems under it too.
    void Play();
    /// Lets the particles that are out finish.
    void Stop();

    bool IsPlaying() const { return _isPlaying; }
    /// What it does to its object, once it has raised `Stopped`.
    StopAction GetStopAction() const { return _stopAction; }
    float StartDelay() const { return _startDelay; }
    /// Added to every particle's own.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(DrawList& list) override;

private:
    struct Particle {
        double birth;
        Vector2 origin;
        std::uint32_t seed;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Begin();
    void Emit(int count);
    void DrawParticle(const Particle& particle, const Brush& brush, DrawList& list) const;

    std::shared_ptr<Sprite> _sprite;
    bool _playOnAwake = true;
    bool _loop = false;
    StopAction _stopAction = StopAction::None;
    float _startDelay = 0;
    float _duration = 0;
    int _burst = 0;
    /// Particles a second.
    float _rate = 0;
    /// Particles stay where they were born, rather than follow the object.
    bool _isInWorldSpace = false;

    // Each particle takes a value between the two of a pair. Angles are in degrees, counter-clockwise from the right.
    Vector2 _lifetime{0.5F, 0.5F};
    Vector2 _speed;
    Vector2 _direction{0, 360};
    /// Its width.
    Vector2 _size{0.3F, 0.3F};
    Vector2 _rotation;
    Vector2 _spin;
    /// It is born somewhere in a box of this size.
    Vector2 _area;
    Vector2 _velocity;
    /// Downward acceleration.
    float _gravity = 0;
    /// How fast it loses its own speed, a second.
    float _drag = 0;
    Color _color;
    /// It takes one of these, times `_color`.
    std::vector<Color> _colors;
    AnimationCurve _sizeOverLife = AnimationCurve::Constant(0, 1, 1);
    AnimationCurve _alphaOverLife = AnimationCurve::Linear(0.5F, 1, 1, 0);

    std::deque<Particle> _particles;
    double _startTime = 0;
    int _emitted = 0;
    bool _isPlaying = false;
    bool _isEmitting = false;
};

}

#pragma once

#include "Engine/Animation/Animated.h"
#include "Engine/Animation/Pose.h"

namespace Kestrane::Engine {

/// Plays one clip at a time, by name, and leaves things as the clip left them.
/// Disabling it pauses the clip; deactivating its object stops it.
class ClipPlayer final : public Animated {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// The default clip.
    const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AnimationClip> clip) { _clip = std::move(clip); }
    /// Takes the place of any clip of the same name.
    void AddClip(const std::shared_ptr<AnimationClip>& clip);
    void RemoveClip(std::string_view name);
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;

    /// Plays from the start, and shows the first frame at once. False if there is no such clip, or it is disabled.
    bool Play();
    bool Play(const std::string& name);
    /// Plays the clip once those before it have ended.
    void PlayQueued(const std::string& name);
    void Stop();
    void Rewind();

    bool IsPlaying() const { return _playing != nullptr; }
    /// Seconds since the running clip began.
    double Time() const { return std::max(_time, 0.0); }
    /// The running clip's length.
    double Duration() const { return _playing ? _playing->Length() : 0; }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Step(float seconds) override;
    bool Begin(std::shared_ptr<AnimationClip> clip);

    std::shared_ptr<AnimationClip> _clip;
    std::vector<std::shared_ptr<AnimationClip>> _clips;
    bool _playOnEnable = false;

    std::shared_ptr<AnimationClip> _playing;
    std::vector<std::shared_ptr<AnimationClip>> _queue;
    double _time = 0;
    Pose _pose;
};

}

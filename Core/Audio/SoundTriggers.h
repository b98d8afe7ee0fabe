#pragma once

#include "Core/Audio/AudioSystemPlayer.h"
#include "Engine/Input/PointerHandler.h"

namespace Kestrane::Engine {
class Collider2D;
class ParticleSystem;
}

namespace Kestrane::Core::Runtime::inline Popups {
class Popup;
}

namespace Kestrane::Core::Runtime::inline Audio {

/// Plays a sound when its rectangle of a canvas is clicked.
class OnClickSoundPlayer final : public PointerHandler {
public:
    static void Describe(Type<OnClickSoundPlayer>& type);

private:
    bool OnPointerPress(const Pointer& /*pointer*/) override { return true; }
    void OnPointerRelease(const Pointer& pointer) override;

    Ref<AudioSystemPlayer> _soundPlayer;
};

/// Plays a sound when its object's position comes to lie in another object's collider.
class OnCollisionEnterSound final : public BaseBehaviour {
public:
    static void Describe(Type<OnCollisionEnterSound>& type);

private:
    void FixedUpdate() override;

    Ref<AudioSystemPlayer> _soundPlayer;
    std::vector<Ref<Collider2D>> _touching;
};

/// Makes its calls when its object's particles begin, after their start delay.
class ParticleAudioEffect final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<ParticleAudioEffect>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    CallList<> _particleAnimationStart;
    Ref<ParticleSystem> _particleSystem;
};

/// Makes its calls when its popup begins to show and to hide.
class PopupSoundsController final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<PopupSoundsController>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowing(Ref<Popup> /*popup*/) { _onShowing.Raise(); }
    void OnHiding(Ref<Popup> /*popup*/) { _onClosing.Raise(); }

    CallList<> _onShowing;
    CallList<> _onClosing;
    Ref<Popup> _popup;
};

}

#pragma once

#include "Core/Core.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Engine/Collections/OrderedMap.h"
#include "Engine/Input/Gesture.h"

namespace Kestrane::Core::Runtime::inline InputLock {

/// Blocks touches while something loads or animates. What stays usable is what every active lock allows.
class InputLockSystem final : public BaseBehaviour, public IGestureDelegate {
public:
    /// With no targets all input is blocked, until the handle is disposed.
    std::shared_ptr<IDisposable> LockTargets(std::vector<Ref<Component>> allowedTargets = {});
    void UnlockTargets(ActionDisposable& handle);
    bool IsLocked() const { return !_allowedInputTargets.IsEmpty(); }

    /// Such gestures hear touches anywhere, so they must ask before they begin.
    void RegisterCameraGestures(const std::vector<Ref<Gesture>>& gestures);
    void UnregisterCameraGestures(const std::vector<Ref<Gesture>>& gestures);

    bool ShouldReceivePointer(Gesture& gesture, const Pointer& /*pointer*/) override { return ShouldBegin(gesture); }
    bool ShouldBegin(Gesture& gesture) override;
    bool ShouldRecognizeSimultaneously(Gesture& /*first*/, Gesture& /*second*/) override { return true; }

private:
    void Awake() override;
    void OnDestroy() override;
    static void SetGestureDelegates(const std::vector<Ref<Component>>& targets, Ref<IGestureDelegate> delegate);
    void UpdateLockState();

    OrderedMap<Ref<ActionDisposable>, std::vector<Ref<Component>>> _allowedInputTargets;
    std::vector<Ref<Component>> _allowedTargetSet;
    /// Nothing can hit it.
    Ref<Transform> _dummyInputTarget;
};

/// Puts the gestures of a camera's object under the input lock.
class InputLockCameraAgent final : public BaseBehaviour, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<InputLockSystem> _inputLockSystem;
};

}

/*
 * Lets several input locks be held at once and limits input to the targets that they all allow.
 * Each lock is an entry under its disposable handle, and adding or removing one recomputes the
 * allowed set. That set feeds both the exclusive targets of the input and the answers this system
 * gives as a gesture delegate. The camera agent puts the gestures of its object under that
 * delegate on Awake and takes them off when destroyed.
 */
#include "Core/InputLock/InputLockSystem.h"

#include "Engine/Input/Input.h"

namespace Kestrane::Core::Runtime::inline InputLock {

KESTRANE_TYPE(InputLockSystem, BaseBehaviour, IGestureDelegate);

void InputLockSystem::Awake() {
    // Made before the update below, which needs it if a lock that allows nothing was taken before
    // Awake.
    _dummyInputTarget = GameObject::Create("DummyInputTarget")->GetTransform();
    _dummyInputTarget->SetParent(GetTransform());
    UpdateLockState();
}

void InputLockSystem::OnDestroy() {
    // The exclusive targets are held by Input, so without this they would outlive the system and
    // go on restricting touches.
    Input::ClearExclusiveTargets();
}

std::shared_ptr<IDisposable> InputLockSystem::LockTargets(std::vector<Ref<Component>> allowedTargets) {
    const auto handle = ActionDisposable::Create({this, &InputLockSystem::UnlockTargets});
    // Uses the list as stored in the map, since the argument has been moved from.
    SetGestureDelegates(_allowedInputTargets.Add(handle, std::move(allowedTargets)), this);
    UpdateLockState();
    return handle;
}

void InputLockSystem::UnlockTargets(ActionDisposable& handle) {
    const std::vector<Ref<Component>>* targets = _allowedInputTargets.Find(&handle);
    if (!targets) {
        Log::Error("Trying to unlock a target that has been already unlocked.", this);
        return;
    }
    // Done while the entry still exists, because the pointer leads into the map and would dangle
    // after the removal.
    SetGestureDelegates(*targets, nullptr);
    _allowedInputTargets.Remove(&handle);
    UpdateLockState();
}

void InputLockSystem::RegisterCameraGestures(const std::vector<Ref<Gesture>>& gestures) {
    for (const Ref<Gesture>& gesture : gestures) {
        gesture->SetDelegate(this);
    }
}

void InputLockSystem::UnregisterCameraGestures(const std::vector<Ref<Gesture>>& gestures) {
    for (const Ref<Gesture>& gesture : gestures) {
        gesture->SetDelegate(nullptr);
    }
}

bool InputLockSystem::ShouldBegin(Gesture& gesture) {
    // Under a lock the gesture itself must be among the allowed targets; another component of its
    // object is not enough.
    return !IsLocked() || std::ranges::find(_allowedTargetSet, Ref<Component>(&gesture)) != _allowedTargetSet.end();
}

void InputLockSystem::SetGestureDelegates(const std::vector<Ref<Component>>& targets, Ref<IGestureDelegate> delegate) {
    for (const Ref<Component>& target : targets) {
        for (const Ref<Gesture>& gesture : target ? target->GetComponents<Gesture>() : std::vector<Ref<Gesture>>()) {
            gesture->SetDelegate(delegate);
        }
    }
}

void InputLockSystem::UpdateLockState() {
    if (!IsLocked()) {
        _allowedTargetSet.clear();
        Input::ClearExclusiveTargets();
        return;
    }
    // In the first lock's order, each allowed target once.
    _allowedTargetSet.clear();
    // A target that every lock allows must also be in the first one, so walking that list is
    // enough. Locks on A, B and on B, C leave only B, and one lock without targets leaves nothing.
    // The early return above guarantees that there is a first entry.
    for (const Ref<Component>& target : _allowedInputTargets.begin()->second) {
        const bool isAllowedByAll = std::ranges::all_of(_allowedInputTargets, [&](const auto& lock) {
            return std::ranges::find(lock.second, target) != lock.second.end();
        });
        if (target && isAllowedByAll && std::ranges::find(_allowedTargetSet, target) == _allowedTargetSet.end()) {
            _allowedTargetSet.push_back(target);
        }
    }
    std::vector<Ref<Transform>> exclusive;
    for (const Ref<Component>& target : _allowedTargetSet) {
        exclusive.push_back(target->GetTransform());
    }
    // When the locks have no target in common, the dummy becomes the sole entry, so that the list
    // is not empty while input is locked.
    if (exclusive.empty()) {
        exclusive.push_back(_dummyInputTarget);
    }
    Input::SetExclusiveTargets(std::move(exclusive));
}

KESTRANE_TYPE(InputLockCameraAgent, BaseBehaviour, IInjectable);

void InputLockCameraAgent::InjectDependencies(DependencyContainer& container) {
    _inputLockSystem = container.Resolve<InputLockSystem>();
}

void InputLockCameraAgent::Awake() {
    // Dependencies must have been injected by now, as the reference is used unchecked.
    _inputLockSystem->RegisterCameraGestures(GetComponents<Gesture>());
}

void InputLockCameraAgent::OnDestroy() {
    // The reference may be empty here, for instance when the injection never ran.
    if (_inputLockSystem) {
        _inputLockSystem->UnregisterCameraGestures(GetComponents<Gesture>());
    }
}

}

/*
 * Keeps a component's callbacks in step with its own enabled flag and its object's activity, and
 * ties its routines to that activity. `SetEnabled`, animated fields and the object's activity
 * changes all lead to `Refresh`, which compares the wanted state with `_isAwake` and `_isLive` and
 * sends only the difference.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Services.h"
#include "Engine/Routines/RoutineRunner.h"
#include "Engine/Scene/World.h"
#include "Engine/Types/Type.h"

namespace Kestrane::Engine {
namespace {

// Parameters are taken by value because the coroutine frame must own them after the caller has
// returned.
Routine WaitAndCall(float seconds, Action<> action) {
    co_await WaitForSeconds(seconds);
    action();
}

}

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::_isEnabled).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    // Before the component has woken only the flag changes; the `Refresh` that wakes it reads the
    // flag then.
    if (std::exchange(_isEnabled, enabled) != enabled && _isAwake) {
        Refresh();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_isEnding || !GetGameObject()->IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on an inactive object.", this);
        return {};
    }
    return Services::Get<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (_routineCount > 0) {
        Services::Get<RoutineRunner>().StopAll(*this);
    }
}

RoutineHandle Component::CallLater(float seconds, Action<> action) {
    return StartRoutine(WaitAndCall(seconds, std::move(action)));
}

void Component::OnFieldsAnimated() {
    if (_isAwake) {
        Refresh();
    }
}

void Component::FixedUpdate() {
    StopTicking(TickKind::FixedUpdate);
}

void Component::Update() {
    StopTicking(TickKind::Update);
}

void Component::LateUpdate() {
    StopTicking(TickKind::LateUpdate);
}

void Component::OnGUI() {
    StopTicking(TickKind::Gui);
}

void Component::StopTicking(TickKind kind) {
    World::Instance().StopTicking(*this, kind);
    _tickIndices[static_cast<std::size_t>(kind)] = NeverTicking;
}

void Component::Refresh() {
    // Asked again after each callback, which may have changed the answer and already have been answered.
    const auto isActive = [this] { return !_isEnding && GetGameObject()->IsActiveInHierarchy(); };
    if (!isActive()) {
        StopAllRoutines();
    } else if (!std::exchange(_isAwake, true)) {
        Log::Guard(this, [this] { Awake(); });
    }

    const bool shouldBeLive = _isEnabled && isActive();
    // The flag is stored before the callback, so a nested `Refresh` compares against the new
    // state: `SetEnabled(false)` inside `OnEnable` sends `OnDisable` at once, and inside `Awake`
    // it means that neither is sent.
    if (std::exchange(_isLive, shouldBeLive) == shouldBeLive) {
        return;
    }
    if (shouldBeLive) {
        World::Instance().OnEnabled(*this);
        Log::Guard(this, [this] { OnEnable(); });
    } else {
        World::Instance().OnDisabled(*this);
        Log::Guard(this, [this] { OnDisable(); });
    }
}

}

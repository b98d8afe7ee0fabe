/*
 * Runs the life of a play session as one endless routine: wait for a level, open the session, wait
 * for it to expire, close it, wait for a touch, and start over. Pointer presses push the expiry
 * time forward and also end the wait for a touch. Losing focus stops the routine and closes any
 * open session; regaining it starts the routine afresh. Only the session count goes through the
 * saved state.
 */
#include "Game/LocalSession/LocalSessionManager.h"

#include "Core/Saves/SaveGroup.h"
#include "Core/Time/TimeSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Strings/Guid.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Game::Runtime::inline LocalSession {

KESTRANE_TYPE(LocalSessionManager);

void LocalSessionManager::Describe(Type<LocalSessionManager>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable, ISynchronizable>()
        .Field("_sessionExpiredTime", &LocalSessionManager::_sessionExpiredTime)
        .NamedEvent("SessionStart", &LocalSessionManager::SessionStart)
        .NamedEvent("SessionEnds", &LocalSessionManager::SessionEnds);
}

void LocalSessionManager::InjectDependencies(DependencyContainer& container) {
    _saveGroup = container.Resolve<SaveGroup>();
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

void LocalSessionManager::Init() {
    _saveGroup->RegisterSynchronizable("LocalSessionManager", this);
    Input::PointerPressed() += {this, &LocalSessionManager::OnPointerPressed};
}

void LocalSessionManager::Dispose() {
    Input::PointerPressed() -= {this, &LocalSessionManager::OnPointerPressed};
}

void LocalSessionManager::Sync(State& state) {
    state.SyncInt("SessionAmount", _sessionAmount);
}

// Measured from the latest start up to now, so the value goes on growing after a session has
// ended, until the next one starts.
float LocalSessionManager::SessionDuration() const {
    // All of it: a session that outlasts a day is not cut down to the hours past the last whole day.
    return static_cast<float>((TimeSystem::UtcNow() - _sessionStartTime).TotalSeconds());
}

void LocalSessionManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        InitCheckTime();
        return;
    }
    _checkTimeRoutine.Stop();
    // InitCheckTime starts a routine only when this handle is empty, so it is cleared for the next
    // gain of focus.
    _checkTimeRoutine = {};
    SessionEndsEvent();
}

void LocalSessionManager::OnPointerPressed(const Pointer& /*pointer*/) {
    UpdateExpireTime();
}

void LocalSessionManager::InitCheckTime() {
    // Both enabling and gaining focus lead here; the test keeps two loops from running side by
    // side and counting sessions twice.
    if (!_checkTimeRoutine) {
        _checkTimeRoutine = StartRoutine(CheckTimeRoutine());
    }
}

Routine LocalSessionManager::CheckTimeRoutine() {
    while (true) {
        co_await WaitUntil([this] { return HasCurrentLevel(); });
        // Sets a fresh expiry time first; otherwise the one left from the previous session would
        // end this one at once.
        UpdateExpireTime();
        _sessionStartTime = TimeSystem::UtcNow();
        ++_sessionAmount;
        _guid = Guid::New();
        _isSessionOpen = true;
        // Raised last, so that handlers already see the new id, count and start time.
        SessionStart.Raise();

        co_await WaitUntil([this] { return IsSessionExpired(); });
        SessionEndsEvent();
        // The flag is still set from the session itself. Without this reset the wait below would
        // pass at once and a new session would open with nobody playing.
        _hasTouched = false;
        co_await WaitUntil([this] { return _hasTouched; });
    }
}

void LocalSessionManager::UpdateExpireTime() {
    // With an expiry span of 60 seconds, a press at second 50 moves the end from 60 to 110.
    _sessionNextExpiredTime = TimeSystem::UtcNow() + static_cast<TimeSpan>(_sessionExpiredTime);
    _hasTouched = true;
}

void LocalSessionManager::SessionEndsEvent() {
    // A session ends once: losing focus after it has expired ends nothing more.
    if (!std::exchange(_isSessionOpen, false)) {
        return;
    }
    // The session is already marked closed here, so one that ends without a current level closes
    // silently and raises nothing later.
    if (HasCurrentLevel()) {
        SessionEnds.Raise();
    }
}

bool LocalSessionManager::HasCurrentLevel() const {
    return _currentLevelInfoProvider->GetCurrentLevelInfo() != nullptr;
}

bool LocalSessionManager::IsSessionExpired() const {
    return TimeSystem::UtcNow() > _sessionNextExpiredTime;
}

}

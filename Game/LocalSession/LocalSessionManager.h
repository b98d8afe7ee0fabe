#pragma once

#include "Core/Core.h"
#include "Core/Serialized/SerializedTimeSpan.h"
#include "Core/Synchronization/ISynchronizable.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Time/DateTime.h"
#include "Game/LocalSession/EmptyGuid.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}
namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}

namespace Kestrane::Game::Runtime::inline LocalSession {

/// Tracks play sessions. One begins once a level is current, and ends when the screen has not been touched for a
/// while or the game loses focus.
class LocalSessionManager final : public BaseBehaviour,
                                  public virtual IInjectable,
                                  public virtual IInitable,
                                  public virtual IDisposable,
                                  public ISynchronizable {
public:
    static void Describe(Type<LocalSessionManager>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;
    void Sync(State& state) override;

    /// Of all runs, the running session included.
    int SessionAmount() const { return _sessionAmount; }
    /// Of the running session, or else the last.
    const std::string& GUID() const { return _guid; }
    /// Seconds since it began.
    float SessionDuration() const;

    // Raised only while a level is current.
    Event<> SessionStart;
    Event<> SessionEnds;

private:
    void OnEnable() override { InitCheckTime(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnPointerPressed(const Pointer& pointer);

    void InitCheckTime();
    Routine CheckTimeRoutine();
    void UpdateExpireTime();
    void SessionEndsEvent();
    bool HasCurrentLevel() const;
    bool IsSessionExpired() const;

    SerializedTimeSpan _sessionExpiredTime;

    Ref<SaveGroup> _saveGroup;
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;

    int _sessionAmount = 0;
    std::string _guid{EmptyGuid};
    bool _isSessionOpen = false;
    bool _hasTouched = false;
    DateTime _sessionStartTime;
    DateTime _sessionNextExpiredTime;
    RoutineHandle _checkTimeRoutine;
};

}

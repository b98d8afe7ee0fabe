#pragma once

#include "Engine/Routines/Waits.h"
#include "Engine/Scene/SceneObject.h"

#include <array>

namespace Kestrane::Engine {

/// The calls that the engine makes to enabled components again and again.
enum class TickKind : std::uint8_t { FixedUpdate, Update, LateUpdate, Gui };

/// One behaviour of a game object. The engine owns it; others hold a `Ref`.
/// An exception that leaves a callback is logged with the component, and the frame goes on.
class Component : public SceneObject {
public:
    static void Describe(Type<Component>& type);

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Runs the routine's first step now and the rest in later frames. It needs an active object but not an enabled
    /// component, and it is stopped when the object is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// A routine that only waits, in scaled time, and calls.
    RoutineHandle CallLater(float seconds, Action<> action);

    void OnFieldsAnimated() override;

protected:
    /// Once, when its object first becomes active, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before the next phase of the frame.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if it has woken.
    virtual void OnDestroy() {}

    // These reach every woken component of an active object. None is sent at start-up: the game starts in focus.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    /// Its object, or one above it, has another parent or none. Sent also while inactive, and so possibly before a
    /// fresh clone has been injected.
    virtual void OnTransformParentChanged() {}
    // These two reach woken components of an active object.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class Application;
    friend class GameObject;
    friend class RectTransform;
    friend class RoutineState;
    friend class Transform;
    friend class World;

    static constexpr std::size_t TickKindCount = 4;
    static constexpr std::int32_t NotTicking = -1;
    static constexpr std::int32_t NeverTicking = -2;

    // Each of these takes the component off its list, so one that does not override it costs nothing from then on.
    // They are private so that an override cannot call them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    /// The immediate-mode debug interface's pass.
    virtual void OnGUI();

    /// Sends whatever callbacks bring it in line with its own and its object's flags.
    void Refresh();
    void StopTicking(TickKind kind);

    std::array<std::int32_t, TickKindCount> _tickIndices{NotTicking, NotTicking, NotTicking, NotTicking};
    int _routineCount = 0;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _hasStarted = false;
    bool _isEnding = false;
};

}

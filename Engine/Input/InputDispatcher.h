#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Input/PointerHandler.h"

#include <deque>

namespace Kestrane::Engine {

/// The state behind `Input`: what the host has reported, the pressed pointers, and who follows each.
class InputDispatcher final : public Object {
public:
    InputDispatcher();

private:
    friend class Input;
    friend class PointerHandler;

    struct Report {
        enum class Kind { Press, Move, Release, KeyDown, Typing };

        Kind kind = Kind::Move;
        int finger = 0;
        Vector2 position = {};
        Key key = Key::Escape;
        std::string text = {};
    };

    struct Follower {
        int pointerId;
        Ref<PointerHandler> handler;

        bool operator==(const Follower&) const = default;
    };

    using Callback = void (PointerHandler::*)(const Pointer&);

    void Dispatch();
    void FollowOnDevice(const Report& report);
    void OnFocusChanged(bool hasFocus);

    void Press(int finger, Vector2 position);
    void Offer(const Pointer& pointer);
    void Move(int finger, Vector2 position);
    /// Ends a pointer with a release or a cancel.
    void End(int id, Callback callback);
    void Cancel(int id) { End(id, &PointerHandler::OnPointerCancel); }
    void CancelAll();
    /// Stops one handler following a pointer, and tells it.
    void Drop(const Follower& follower, const Pointer& pointer, Callback callback);

    std::optional<std::size_t> IndexOfFinger(int finger) const;
    std::optional<std::size_t> IndexOfPointer(int id) const;
    std::vector<Follower> FollowersOf(int id) const;
    bool IsFollowing(const Follower& follower) const;
    bool IsAllowed(const Transform& target) const;

    std::deque<Report> _reports;
    std::vector<Pointer> _pointers;
    /// The finger of each pointer.
    std::vector<int> _fingers;
    std::vector<Follower> _followers;
    std::vector<Ref<Transform>> _exclusiveTargets;
    std::vector<Key> _keysOfFrame;
    Vector2 _lastPosition;
    /// Of the device's first finger or the mouse, whether or not the game may see it.
    Vector2 _devicePointer;
    std::optional<int> _deviceFinger;
    bool _isDevicePointerDown = false;
    int _lastId = 0;
    bool _wasPressed = false;
    bool _wasReleased = false;
    bool _isSuspended = false;

    Event<const Pointer&> _pressed;
    Event<const Pointer&> _updated;
    Event<const Pointer&> _released;
    Event<Key> _keyPressed;
    Event<const std::string&> _textEntered;
};

}

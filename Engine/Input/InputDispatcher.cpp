/*
 * Turns queued host reports into pointers, and brings each pointer's events to the handlers that
 * follow it. A press is hit-tested and offered to the handlers on the target and its parents;
 * those that accept get the moves, then one release or cancel. Callbacks may cancel pointers,
 * claim them or disable handlers in the middle of a loop, so the loops run over copies and check
 * the live lists again before each call. `_pointers` and `_fingers` are parallel and must change
 * together.
 */
#include "Engine/Input/InputDispatcher.h"

namespace Kestrane::Engine {

InputDispatcher::InputDispatcher() {
    Application::On(FramePhase::Input) += {this, &InputDispatcher::Dispatch};
    Application::FocusChanged() += {this, &InputDispatcher::OnFocusChanged};
}

// Drains the queue until a press or an effective release ends the frame's share. A queued press,
// move and release take three frames: the press returns, the move is applied but holds back the
// release, and the next frame starts with that release.
void InputDispatcher::Dispatch() {
    _wasPressed = false;
    _wasReleased = false;
    _keysOfFrame.clear();
    bool hasMoved = false;
    while (!_reports.empty()) {
        // A copy, since the report is popped before it is used.
        const Report report = _reports.front();
        const std::optional<std::size_t> index = IndexOfFinger(report.finger);
        if (report.kind == Report::Kind::Release && hasMoved) {
            // One frame must see the pointer pressed at its last place.
            return;
        }
        _reports.pop_front();
        // Comes before any check for suspension, so the device's state is right even when the game
        // sees nothing.
        FollowOnDevice(report);
        switch (report.kind) {
            case Report::Kind::Press: Press(report.finger, report.position); return;
            case Report::Kind::Move:
                // Compared before `Move` overwrites the position. Only a pressed pointer that
                // really changes place holds back a release.
                hasMoved = hasMoved || (index && _pointers[*index].position != report.position);
                Move(report.finger, report.position);
                break;
            case Report::Kind::Release:
                // A release whose pointer was already cancelled, or never pressed, is skipped and
                // does not use up the frame.
                if (index) {
                    End(_pointers[*index].id, &PointerHandler::OnPointerRelease);
                    return;
                }
                break;
            case Report::Kind::KeyDown:
                _keysOfFrame.push_back(report.key);
                Log::Guard(nullptr, [&] { _keyPressed.Raise(report.key); });
                break;
            case Report::Kind::Typing: Log::Guard(nullptr, [&] { _textEntered.Raise(report.text); }); break;
        }
    }
}

void InputDispatcher::FollowOnDevice(const Report& report) {
    // With no finger held, moves of any finger count, which lets a hovering mouse through. Once
    // one is down, only that one does.
    const bool isFollowed = !_deviceFinger || *_deviceFinger == report.finger;
    switch (report.kind) {
        case Report::Kind::Press:
            if (!_isDevicePointerDown) {
                _deviceFinger = report.finger;
                _isDevicePointerDown = true;
                _devicePointer = report.position;
            }
            break;
        case Report::Kind::Move:
            if (isFollowed) {
                _devicePointer = report.position;
            }
            break;
        case Report::Kind::Release:
            if (isFollowed) {
                _isDevicePointerDown = false;
                _deviceFinger.reset();
            }
            break;
        default: break;
    }
}

void InputDispatcher::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        // Emptied before the cancels, so that a press still waiting does not go down after focus
        // is lost.
        _reports.clear();
        _isDevicePointerDown = false;
        _deviceFinger.reset();
        CancelAll();
    }
}

void InputDispatcher::Press(int finger, Vector2 position) {
    // A second press of a finger that is still down cancels its old pointer, so a finger has at
    // most one.
    if (const auto index = IndexOfFinger(finger)) {
        Cancel(_pointers[*index].id);
    }
    if (_isSuspended) {
        return;
    }
    // Ids count up from 1. All three positions start equal, so `Travel` is 0 and the first move
    // has a true previous position.
    const Pointer pointer{++_lastId, position, position, position, Input::HitTest(position)};
    // Tested before the pointer is added: only a press that finds none down counts as the first.
    _wasPressed = _wasPressed || _pointers.empty();
    _pointers.push_back(pointer);
    _fingers.push_back(finger);
    Log::Guard(nullptr, [&] { _pressed.Raise(pointer); });
    if (pointer.target) {
        Offer(pointer);
    }
}

void InputDispatcher::Offer(const Pointer& pointer) {
    for (const Ref<PointerHandler>& handler : pointer.target->GetComponentsInParent<PointerHandler>()) {
        // A listener or an earlier handler may have ended the pointer; the remaining ones must not
        // be offered it.
        if (!IndexOfPointer(pointer.id)) {
            return;
        }
        // A handler follows one finger at a time.
        if (!handler || !handler->IsActiveAndEnabled() || !handler->TakesPresses() ||
            !IsAllowed(*handler->GetTransform()) || !handler->ActivePointers().empty()) {
            continue;
        }
        // It follows already while it is asked, so that whatever it sets off can cancel it.
        const Follower follower{pointer.id, handler};
        _followers.push_back(follower);
        bool follows = false;
        Log::Guard(&*handler, [&] { follows = handler->OnPointerPress(pointer); });
        if (!follows) {
            std::erase(_followers, follower);
        }
    }
}

void InputDispatcher::Move(int finger, Vector2 position) {
    _lastPosition = position;
    const auto index = IndexOfFinger(finger);
    if (!index || _pointers[*index].position == position) {
        return;
    }
    _pointers[*index].previousPosition = std::exchange(_pointers[*index].position, position);
    // Handlers get a copy, because their calls may erase entries from `_pointers`.
    const Pointer pointer = _pointers[*index];
    for (const Follower& follower : FollowersOf(pointer.id)) {
        // An earlier handler in this loop may have claimed the pointer and dropped this one.
        if (follower.handler && IsFollowing(follower)) {
            Log::Guard(&*follower.handler, [&] { follower.handler->OnPointerMove(pointer); });
        }
    }
    if (IndexOfPointer(pointer.id)) {
        Log::Guard(nullptr, [&] { _updated.Raise(pointer); });
    }
}

void InputDispatcher::End(int id, Callback callback) {
    const auto index = IndexOfPointer(id);
    if (!index) {
        return;
    }
    const Pointer pointer = _pointers[*index];
    // Removed before anyone is told, so that a callback that ends the same pointer again finds
    // nothing, and a poll no longer sees it.
    _pointers.erase(_pointers.begin() + static_cast<std::ptrdiff_t>(*index));
    _fingers.erase(_fingers.begin() + static_cast<std::ptrdiff_t>(*index));
    _lastPosition = pointer.position;
    _wasReleased = _wasReleased || _pointers.empty();
    Log::Guard(nullptr, [&] { _released.Raise(pointer); });
    for (const Follower& follower : FollowersOf(id)) {
        Drop(follower, pointer, callback);
    }
}

void InputDispatcher::CancelAll() {
    // Iterates over a copy, since each cancel erases from `_pointers`.
    for (const Pointer& pointer : std::vector(_pointers)) {
        Cancel(pointer.id);
    }
}

void InputDispatcher::Drop(const Follower& follower, const Pointer& pointer, Callback callback) {
    // Erasing first makes sure that a handler is told once, even if its callback leads back here.
    // `follower` must not refer into `_followers`, which changes under it; callers pass copies.
    if (std::erase(_followers, follower) > 0 && follower.handler) {
        Log::Guard(&*follower.handler, [&] { (*follower.handler.*callback)(pointer); });
    }
}

std::optional<std::size_t> InputDispatcher::IndexOfFinger(int finger) const {
    const auto found = std::ranges::find(_fingers, finger);
    return found == _fingers.end() ? std::nullopt : std::optional<std::size_t>(found - _fingers.begin());
}

std::optional<std::size_t> InputDispatcher::IndexOfPointer(int id) const {
    const auto found = std::ranges::find(_pointers, id, &Pointer::id);
    return found == _pointers.end() ? std::nullopt : std::optional<std::size_t>(found - _pointers.begin());
}

std::vector<InputDispatcher::Follower> InputDispatcher::FollowersOf(int id) const {
    std::vector<Follower> followers = _followers;
    std::erase_if(followers, [id](const Follower& follower) { return follower.pointerId != id; });
    return followers;
}

bool InputDispatcher::IsFollowing(const Follower& follower) const {
    return std::ranges::find(_followers, follower) != _followers.end();
}

bool InputDispatcher::IsAllowed(const Transform& target) const {
    // A null entry matches nothing but still counts, so a list of only null entries lets no target
    // through.
    return _exclusiveTargets.empty() || std::ranges::any_of(_exclusiveTargets, [&](const Ref<Transform>& exclusive) {
               return exclusive && target.IsChildOf(*exclusive);
           });
}

}

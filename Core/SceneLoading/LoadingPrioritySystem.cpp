/*
 * Keeps a list of the priorities currently held, applies their maximum, or the default when none
 * is held, to the loading queue, and drops one entry when the handle returned for it is disposed.
 * Each push and each disposal computes the result again.
 */
#include "Core/SceneLoading/LoadingPrioritySystem.h"

#include "Core/Invocation/ActionDisposable.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

KESTRANE_TYPE(LoadingPrioritySystem);

void LoadingPrioritySystem::Describe(Type<LoadingPrioritySystem>& type) {
    type.Is<BaseBehaviour>()
        .Field("_defaultPriority", &LoadingPrioritySystem::_defaultPriority)
        .Field("asyncUploadTimeSliceSettings", &LoadingPrioritySystem::_asyncUploadTimeSliceSettings);
}

std::shared_ptr<IDisposable> LoadingPrioritySystem::PushPriority(LoadingPriority priority) {
    _heldPriorities.push_back(priority);
    UpdatePriority();
    return ActionDisposable::Create({this, [this, priority](ActionDisposable&) {
                                         // Erases one equal entry, not all: with High held twice,
                                         // disposing one handle leaves the other High in force.
                                         _heldPriorities.erase(std::ranges::find(_heldPriorities, priority));
                                         UpdatePriority();
                                     }});
}

LoadingPriority LoadingPrioritySystem::CurrentPriority() const {
    return _heldPriorities.empty() ? _defaultPriority : std::ranges::max(_heldPriorities);
}

void LoadingPrioritySystem::UpdatePriority() {
    const LoadingPriority priority = CurrentPriority();
    if (priority != LoadingQueue::Priority()) {
        LoadingQueue::SetPriority(priority);
        OnPriorityChanged.Raise();
    }
    // A priority without a positive setting keeps the slice that was set before.
    if (const int timeSlice = _asyncUploadTimeSliceSettings.FindFirstOrDefault(priority); timeSlice > 0) {
        _asyncUploadTimeSlice = timeSlice;
    }
}

}

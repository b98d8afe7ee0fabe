#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// Decides how much of each frame goes to loading: the highest priority that anyone holds, else the default.
class LoadingPrioritySystem final : public BaseBehaviour {
public:
    using AsyncUploadTimeSliceSettings = KeyValueList<LoadingPriority, int>;

    static void Describe(Type<LoadingPrioritySystem>& type);

    std::shared_ptr<IDisposable> PushPriority(LoadingPriority priority);
    LoadingPriority CurrentPriority() const;
    /// Milliseconds of a frame for sending pictures to the graphics device; 0 until a priority has set it.
    int AsyncUploadTimeSlice() const { return _asyncUploadTimeSlice; }

    Event<> OnPriorityChanged;

private:
    void Awake() override { UpdatePriority(); }
    void UpdatePriority();

    LoadingPriority _defaultPriority = LoadingPriority::Low;
    AsyncUploadTimeSliceSettings _asyncUploadTimeSliceSettings;
    int _asyncUploadTimeSlice = 0;
    std::vector<LoadingPriority> _heldPriorities;
};

}

#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class BaseLoadingSequenceM3;
}

namespace Kestrane::Game::Runtime::inline Rooms {

class RoomManagerNew;
class UIRoomSwiper;

/// Plays the level of the room on screen, once, unless that room is still locked.
class PlayMatch3Button final : public BaseBehaviour, public virtual IInjectable {
public:
    static constexpr float PressDelaySeconds = 0.01F;

    static void Describe(Type<PlayMatch3Button>& type);

    void InjectDependencies(DependencyContainer& container) override;

    void OnButtonClicked();
    /// Starts loading the current level at once.
    ProcessPtr TmpLoadCurrentMatch3();
    Routine WaitThenPress();

    bool WasPressed() const { return _wasPressed; }

private:
    void OnEnable() override { _wasPressed = false; }

    Ref<BaseLoadingSequenceM3> _loadingSequence;
    Ref<UIRoomSwiper> _roomSwiper;
    Ref<RoomManagerNew> _roomManager;
    bool _wasPressed = false;
};

}

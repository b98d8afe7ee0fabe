/*
 * Starts the level of the room on screen in three steps: store the chosen id, preload the level,
 * then start the loading sequence. _wasPressed blocks further clicks from the first accepted one
 * until the preload fails or the button is enabled again. The other two entry points go straight
 * to the loading sequence, without the lock check or the flag.
 */
#include "Game/Rooms/PlayMatch3Button.h"

#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Engine/Files/Preferences.h"
#include "Game/Rooms/RoomManagerNew.h"
#include "Game/Rooms/UIRoomSwiper.h"
#include "Match3/Levels/BaseLoadingSequenceM3.h"

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(PlayMatch3Button);

void PlayMatch3Button::Describe(Type<PlayMatch3Button>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Method("OnButtonClicked", &PlayMatch3Button::OnButtonClicked)
        .Method("TmpLoadCurrentMatch3", &PlayMatch3Button::TmpLoadCurrentMatch3);
}

void PlayMatch3Button::InjectDependencies(DependencyContainer& container) {
    _loadingSequence = container.Resolve<BaseLoadingSequenceM3>();
    _roomSwiper = container.Resolve<UIRoomSwiper>();
    _roomManager = container.Resolve<RoomManagerNew>();
}

void PlayMatch3Button::OnButtonClicked() {
    const int room = _roomSwiper->CurrentRoomId();
    // A room is open once as many levels are done as its id: with 3 done, room 3 passes and room 4
    // is refused. Room 0 is open from the start, since a missing count reads as 0.
    if (_wasPressed || Services::Get<Preferences>().GetInt(RoomManagerNew::LevelAmountDoneKey, 0) < room) {
        return;
    }
    _wasPressed = true;
    // The preload takes no argument, so the id is stored before it is called.
    _roomManager->SetLevelIdFromMeta(room);
    const Ref<BaseLoadingSequenceM3> loadingSequence = _loadingSequence;
    const ProcessPtr preload = _roomManager->PreloadLevelAsset();
    preload->DoWhenCompleted([loadingSequence] {
        if (loadingSequence) {
            loadingSequence->LoadCurrentMatch3Level();
        }
    });
    // A level that could not be loaded is not played; the player stays on this screen and may pick any level.
    preload->DoWhenErrorOccured({this, [this](const std::exception_ptr&) { _wasPressed = false; }});
}

ProcessPtr PlayMatch3Button::TmpLoadCurrentMatch3() {
    _loadingSequence->LoadCurrentMatch3Level();
    // The returned process is already complete and says nothing about how far the level has
    // loaded.
    return CompletedAsyncProcess::Instance();
}

Routine PlayMatch3Button::WaitThenPress() {
    co_await WaitForSeconds(PressDelaySeconds);
    _loadingSequence->LoadCurrentMatch3Level();
}

}

/*
 * Passes clicks on a button to the room that RoomLogicController holds, for as long as the
 * component is enabled.
 */
#include "Game/Rooms/RoomRepareButton.h"

#include "Engine/Interface/Button.h"
#include "Game/Rooms/RoomController.h"
#include "Game/Rooms/RoomLogicController.h"

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(RoomRepareButton);

void RoomRepareButton::Describe(Type<RoomRepareButton>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("repareBtn", &RoomRepareButton::_repareBtn);
}

void RoomRepareButton::InjectDependencies(DependencyContainer& container) {
    _roomLogicController = container.Resolve<RoomLogicController>();
}

void RoomRepareButton::OnEnable() {
    _repareBtn->Clicked += {this, &RoomRepareButton::OnClicked};
}

void RoomRepareButton::OnDisable() {
    _repareBtn->Clicked -= {this, &RoomRepareButton::OnClicked};
}

void RoomRepareButton::OnClicked() {
    // The room is asked for at each click instead of being kept, since the controller can drop it
    // or bind another. Without a room the click does nothing.
    if (const Ref<RoomController> room = _roomLogicController->CurrentRoom()) {
        room->RepareNextEnvironment();
    }
}

}

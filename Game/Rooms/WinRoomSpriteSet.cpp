/*
 * On enabling, puts one sprite from the shared holder on the image, picked by the room manager's
 * win level.
 */
#include "Game/Rooms/WinRoomSpriteSet.h"

#include "Engine/Interface/Image.h"
#include "Game/Rooms/RoomManagerNew.h"
#include "Match3/Hud/RoomRenderedSpritesHolder.h"

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(WinRoomSpriteSet);

void WinRoomSpriteSet::Describe(Type<WinRoomSpriteSet>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("mainRoomImage", &WinRoomSpriteSet::_mainRoomImage);
}

void WinRoomSpriteSet::InjectDependencies(DependencyContainer& container) {
    _roomManager = container.Resolve<RoomManagerNew>();
    _roomRenderedSpritesHolder = container.Resolve<RoomRenderedSpritesHolder>();
}

void WinRoomSpriteSet::OnEnable() {
    const int last = _roomRenderedSpritesHolder->SpriteCount() - 1;
    // With no sprites last is -1, a range std::clamp must not be given, so the image stays as it
    // was.
    if (last >= 0) {
        // With 5 sprites, level 7 shows sprite 4 and level -1 shows sprite 0.
        _mainRoomImage->SetSprite(
            _roomRenderedSpritesHolder->GetSprite(std::clamp(_roomManager->WinLevelId(), 0, last)));
    }
}

}

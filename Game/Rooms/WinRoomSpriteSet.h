/*
 * Pairs one image, named in the type description, with two injected sources that are read on
 * enabling.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Image;
}
namespace Kestrane::Match3::Runtime::inline Hud {
class RoomRenderedSpritesHolder;
}

namespace Kestrane::Game::Runtime::inline Rooms {

class RoomManagerNew;

/// Shows the picture of the room just won.
class WinRoomSpriteSet final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<WinRoomSpriteSet>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;

    Ref<Image> _mainRoomImage;
    // Set in InjectDependencies, which has to run before OnEnable, as does the sprite holder's own
    // resolving below.
    Ref<RoomManagerNew> _roomManager;
    std::shared_ptr<RoomRenderedSpritesHolder> _roomRenderedSpritesHolder;
};

}

#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Button;
}

namespace Kestrane::Game::Runtime::inline Rooms {

class RoomLogicController;

/// Repairs the current room's next part, step by step, at each click.
class RoomRepareButton final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<RoomRepareButton>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked();

    Ref<Button> _repareBtn;
    Ref<RoomLogicController> _roomLogicController;
};

}

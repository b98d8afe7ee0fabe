#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Utils {
class PlatformUtils;
}

namespace Kestrane::Game::Runtime::inline VisualScripting {

/// Makes the button on its object open the game's page in the store.
class OpenStoreButtonController final : public BaseBehaviour, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void Awake() override;
    void OnClicked();

    Ref<PlatformUtils> _platformUtils;
};

}

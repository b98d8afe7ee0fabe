#pragma once

#include "Core/Debug/CheatPanel.h"
#include "Engine/Input/Input.h"

namespace Kestrane::Core::Runtime::inline Debug {

/// Opens and closes the cheat panel with a key, when cheats are allowed.
class CheatPanelInputEnabler final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<CheatPanelInputEnabler>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void Update() override;

    Key _keyCode = Key::F1;
    Ref<CheatPanel> _cheatPanel;
};

}

/*
 * Polls one key and toggles the cheat panel, taking the panel's enabled flag as its open state.
 * `Show` itself checks whether cheats are allowed, so no check is needed here.
 */
#include "Core/Debug/CheatPanelInputEnabler.h"

namespace Kestrane::Core::Runtime::inline Debug {

KESTRANE_TYPE(CheatPanelInputEnabler);

void CheatPanelInputEnabler::Describe(Type<CheatPanelInputEnabler>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_keyCode", &CheatPanelInputEnabler::_keyCode);
}

void CheatPanelInputEnabler::InjectDependencies(DependencyContainer& container) {
    _cheatPanel = container.Resolve<CheatPanel>();
}

void CheatPanelInputEnabler::Update() {
    if (!Input::WasKeyPressed(_keyCode)) {
        return;
    }
    if (_cheatPanel->IsEnabled()) {
        _cheatPanel->Hide();
    } else {
        _cheatPanel->Show();
    }
}

}

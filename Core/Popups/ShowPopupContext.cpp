/*
 * Shows a popup at once, or hands the show to `HideAll` as its completion callback.
 */
#include "Core/Popups/ShowPopupContext.h"

namespace Kestrane::Core::Runtime::inline Popups {

void ShowPopupContext::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
}

void ShowPopupContext::Show(const SceneReferencePtr& scene, const PopupArgsPtr& args, const Action<>& onShown) const {
    // Holds copies of all it needs, so it can still run after this call has returned.
    const Action<> show(_popupSystem,
                        [system = _popupSystem, scene, args, onShown] { system->Show(scene, args, onShown); });
    if (_closeOtherPopups) {
        _popupSystem->HideAll(show);
    } else {
        show();
    }
}

}

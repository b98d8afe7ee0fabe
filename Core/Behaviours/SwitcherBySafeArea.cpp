/*
 * Picks a layout by comparing the safe area with the whole screen, on Awake and when the simulated
 * device changes. Awake reads the injected screen unchecked, so injection has to come first.
 */
#include "Core/Behaviours/SwitcherBySafeArea.h"

#include "Core/Canvases/ScreenController.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(SwitcherBySafeArea);

void SwitcherBySafeArea::Describe(Type<SwitcherBySafeArea>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_content", &SwitcherBySafeArea::_content)
        .Field("_switchableObjects", &SwitcherBySafeArea::_switchableObjects)
        .Method("SetSwitchMode", &SwitcherBySafeArea::SetSwitchMode);
}

SwitchModeType SwitcherBySafeArea::GetCurrentSwitchMode() const {
    const Rect safeArea = _screen->SafeArea();
    // Both sides must match: on a screen of 1000 by 2000, a safe area of 1000 by 1900 counts as
    // SafeAreaExists.
    const bool isWholeScreen = Math::Approximately(safeArea.width, static_cast<float>(_screen->Width())) &&
                               Math::Approximately(safeArea.height, static_cast<float>(_screen->Height()));
    return isWholeScreen ? SwitchModeType::NoSafeArea : SwitchModeType::SafeAreaExists;
}

void SwitcherBySafeArea::SetSwitchMode(SwitchModeType mode) {
    if (_switchableObjects.IsEmpty()) {
        return;
    }
    // Set before the lookup, because Current() finds the layout by this field.
    _currentMode = mode;
    const Ref<GameObject> current = Current();
    if (current) {
        // The chosen layout is switched on and given the content before the others go off, so the
        // content is not left under an inactive parent.
        current->SetActive(true);
        if (_content) {
            _content->GetTransform()->SetParent(current->GetTransform(), Keep::Local);
        }
    }
    for (const Ref<GameObject>& layout : _switchableObjects.Values()) {
        // Compares objects, not modes, so a layout listed for both modes stays on.
        if (layout && layout != current) {
            layout->SetActive(false);
        }
    }
}

void SwitcherBySafeArea::InjectDependencies(DependencyContainer& container) {
    _screen = container.Resolve<ScreenController>();
}

}

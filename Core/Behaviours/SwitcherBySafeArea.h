#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Canvases {
class ScreenController;
}

namespace Kestrane::Core::Runtime::inline Behaviours {

enum class SwitchModeType { NoSafeArea, SafeAreaExists };

/// Shows one of two layouts, by whether the screen has a notch or the like, and moves its content into that one.
class SwitcherBySafeArea final : public BaseBehaviour, public virtual IInjectable {
public:
    using SwitchableObjectsList = KeyValueList<SwitchModeType, Ref<GameObject>>;

    static void Describe(Type<SwitcherBySafeArea>& type);

    SwitchModeType CurrentMode() const { return _currentMode; }
    Ref<GameObject> Current() const { return _switchableObjects[_currentMode]; }
    /// The mode that the screen calls for.
    SwitchModeType GetCurrentSwitchMode() const;
    void SetSwitchMode(SwitchModeType mode);
    void OnSimulatingDeviceChanged() { SetSwitchMode(GetCurrentSwitchMode()); }

    void InjectDependencies(DependencyContainer& container) override;

private:
    void Awake() override { SetSwitchMode(GetCurrentSwitchMode()); }

    Ref<GameObject> _content;
    SwitchableObjectsList _switchableObjects;
    Ref<ScreenController> _screen;
    SwitchModeType _currentMode = SwitchModeType::NoSafeArea;
};

}

/*
 * Passes haptic requests to the device service once three things hold: the request is complete,
 * the device has haptics and the player's setting is on. Support is asked once in Awake and the
 * setting at each request, so a changed setting counts from the next one.
 */
#include "Game/Haptic/HapticSystem.h"

#include "Game/User/UserSettings.h"

namespace Kestrane::Game::Runtime::inline Haptic {

KESTRANE_TYPE(HapticType);

void HapticType::Describe(Type<HapticType>& type) {
    type.Is<BaseHapticType>().Field("_type", &HapticType::_type);
}

KESTRANE_TYPE(HapticSystem, BaseBehaviour, IHapticSystem, IInjectable);

void HapticSystem::InjectDependencies(DependencyContainer& container) {
    _userSettings = container.Resolve<UserSettings>();
}

void HapticSystem::Awake() {
    // A device does not gain or lose its motor during a run.
    _isHapticsSupported = Services::Get<IHaptics>().IsSupported();
}

// Until Awake has run, support reads as missing, so earlier requests play nothing.
bool HapticSystem::CanPlay() const {
    return _isHapticsSupported && _userSettings->IsHapticActive() == UserSettings::ToggleOption::On;
}

void HapticSystem::CallHaptic(const std::shared_ptr<BaseHapticType>& hapticType) {
    const auto type = Cast<HapticType>(hapticType);
    if (type && CanPlay()) {
        Services::Get<IHaptics>().Play(type->Kind());
    }
}

void HapticSystem::CallPatternHaptic(const std::shared_ptr<TextAsset>& pattern,
                                     const std::shared_ptr<HapticType>& hapticType) {
    if (pattern && hapticType && CanPlay()) {
        Services::Get<IHaptics>().PlayPattern(pattern->Text(), hapticType->Kind());
    }
}

void HapticSystem::StopAllHaptics() {
    // Leaving the player's setting out lets a haptic begun before it was switched off still be
    // stopped.
    if (_isHapticsSupported) {
        Services::Get<IHaptics>().StopAll();
    }
}

}

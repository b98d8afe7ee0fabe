#pragma once

#include "Core/Core.h"
#include "Engine/Device/Haptics.h"
#include "Match3/Impacting/IHapticSystem.h"

namespace Kestrane::Game::Runtime::inline User {
class UserSettings;
}

namespace Kestrane::Game::Runtime::inline Haptic {

/// Names one kind of haptic.
class HapticType final : public BaseHapticType {
public:
    static void Describe(Type<HapticType>& type);

    HapticKind Kind() const { return _type; }

private:
    HapticKind _type = HapticKind::Selection;
};

/// The game's one way to the device's haptics. It plays only where they are supported and the player has them on.
class HapticSystem final : public BaseBehaviour, public IHapticSystem, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

    void CallHaptic(const std::shared_ptr<BaseHapticType>& hapticType) override;
    /// The type is for devices that cannot play patterns. Without either, nothing is played.
    void CallPatternHaptic(const std::shared_ptr<TextAsset>& pattern, const std::shared_ptr<HapticType>& hapticType);
    /// Whatever the player's switch says.
    void StopAllHaptics();

private:
    void Awake() override;
    bool CanPlay() const;

    Ref<UserSettings> _userSettings;
    bool _isHapticsSupported = false;
};

}

/*
 * Declares a component whose event handlers all funnel into one private Play, so chain and impact
 * haptics share a single ready flag and cooldown.
 */
#pragma once

#include "Core/Core.h"
#include "Game/Haptic/HapticSystem.h"
#include "Match3/Matching/MatchSystem.h"

namespace Kestrane::Game::Runtime::inline Haptic {

/// Lets the player feel chains being drawn and chips being hit. What comes during the cooldown is dropped.
class Match3HapticPlayer final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<Match3HapticPlayer>& type);

    void InjectDependencies(DependencyContainer& container) override;

    void PlayChainVibration() { Play("chainVibration", _chainVibration); }
    void PlayPopVibration() { Play("popVibration", _popVibration); }
    // The three impact handlers differ only in their log line; all play the pop haptic.
    void OnSimpleChipImpact() { Play("#HapticDebug# OnSimpleChipImpact", _popVibration); }
    void OnBombImpact() { Play("#HapticDebug# OnBombImpact", _popVibration); }
    void OnPlusImpact() { Play("#HapticDebug# OnPlusImpact", _popVibration); }

private:
    // Starts with a full cooldown while the ready flag is false: with the default 0.25, events in
    // about the first quarter second of updates play nothing.
    void Awake() override { _timeLeft = _hapticCooldown; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Play(std::string_view logLine, const std::shared_ptr<HapticType>& hapticType);

    std::shared_ptr<HapticType> _chainVibration;
    std::shared_ptr<HapticType> _popVibration;
    float _hapticCooldown = 0.25F;

    Ref<HapticSystem> _hapticSystem;
    Ref<MatchSystem> _matchSystem;

    bool _hapticIsReady = false;
    float _timeLeft = 0;
};

}

#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class AudioSource;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
}
namespace Kestrane::Match3::Runtime::inline Sounds {
class Match3Sounds;
}

namespace Kestrane::Game::Runtime::inline ChainStars {

/// Plays a sound that rises with the chain as it is dragged, and a pop for each hit chip.
class ChainSoundPlayer final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<ChainSoundPlayer>& type);

    void InjectDependencies(DependencyContainer& container) override;

    int ChainLengthChange() const { return _chainLength; }
    /// Also plays the sound of the new length; lengths past the last sound repeat it.
    void SetChainLengthChange(int chainLength);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChainStarted(Color color);
    void OnChainFinished();
    void OnChipSelected();
    void OnChipUnselected();
    void OnChipImpact();

    std::vector<Ref<AudioSource>> _audioSources;
    Ref<AudioSource> _popSound;
    int _chainLength = 0;

    Ref<MatchSystem> _matchSystem;
    Ref<Match3Sounds> _match3Sounds;
};

}

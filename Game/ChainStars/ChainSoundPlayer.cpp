/*
 * Turns drag input into a stepped scale of sounds. Chain events change one stored length, and each
 * change plays the source at that index, so the order of `_audioSources` sets the order of the
 * steps. Chip, bomb and plus impacts take a separate path to one pop sound and leave the length
 * alone.
 */
#include "Game/ChainStars/ChainSoundPlayer.h"

#include "Engine/Audio/AudioSource.h"
#include "Match3/BoardInput/DragChainInput.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/Sounds/Match3Sounds.h"

namespace Kestrane::Game::Runtime::inline ChainStars {

KESTRANE_TYPE(ChainSoundPlayer);

void ChainSoundPlayer::Describe(Type<ChainSoundPlayer>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_audioSources", &ChainSoundPlayer::_audioSources)
        .Field("_popSound", &ChainSoundPlayer::_popSound);
}

void ChainSoundPlayer::InjectDependencies(DependencyContainer& container) {
    _matchSystem = container.Resolve<MatchSystem>();
    _match3Sounds = container.Resolve<Match3Sounds>();
}

void ChainSoundPlayer::SetChainLengthChange(int chainLength) {
    // Stored unclamped and before the empty check, so the count stays true when there are more
    // chips than sounds, or no sounds.
    _chainLength = chainLength;
    if (_audioSources.empty()) {
        return;
    }
    const int last = static_cast<int>(_audioSources.size()) - 1;
    // With five sources `last` is 4: length 2 plays index 2, length 7 plays index 4, and a
    // negative length plays index 0.
    _match3Sounds->Play(_audioSources[Math::Clamp(chainLength, 0, last)]);
}

void ChainSoundPlayer::OnEnable() {
    DragChainInput::OnChainStarted() += {this, &ChainSoundPlayer::OnChainStarted};
    DragChainInput::OnChainFinished() += {this, &ChainSoundPlayer::OnChainFinished};
    DragChainInput::OnChipSelected() += {this, &ChainSoundPlayer::OnChipSelected};
    DragChainInput::OnChipUnselected() += {this, &ChainSoundPlayer::OnChipUnselected};
    _matchSystem->OnSimpleChipImpact += {this, &ChainSoundPlayer::OnChipImpact};
    _matchSystem->OnBombImpact += {this, &ChainSoundPlayer::OnChipImpact};
    _matchSystem->OnPlusImpact += {this, &ChainSoundPlayer::OnChipImpact};
}

void ChainSoundPlayer::OnDisable() {
    // These events are static and can outlive this object, so each handler added on enable has to
    // be removed here.
    DragChainInput::OnChainStarted() -= {this, &ChainSoundPlayer::OnChainStarted};
    DragChainInput::OnChainFinished() -= {this, &ChainSoundPlayer::OnChainFinished};
    DragChainInput::OnChipSelected() -= {this, &ChainSoundPlayer::OnChipSelected};
    DragChainInput::OnChipUnselected() -= {this, &ChainSoundPlayer::OnChipUnselected};
    if (_matchSystem) {
        _matchSystem->OnSimpleChipImpact -= {this, &ChainSoundPlayer::OnChipImpact};
        _matchSystem->OnBombImpact -= {this, &ChainSoundPlayer::OnChipImpact};
        _matchSystem->OnPlusImpact -= {this, &ChainSoundPlayer::OnChipImpact};
    }
}

void ChainSoundPlayer::OnChainStarted(Color /*color*/) {
    SetChainLengthChange(0);
}

void ChainSoundPlayer::OnChainFinished() {
    SetChainLengthChange(0);
}

void ChainSoundPlayer::OnChipSelected() {
    // The length is 0 after a start, so the first chip selected then plays index 1 if there are at
    // least two sources.
    SetChainLengthChange(_chainLength + 1);
}

void ChainSoundPlayer::OnChipUnselected() {
    SetChainLengthChange(_chainLength - 1);
}

void ChainSoundPlayer::OnChipImpact() {
    _match3Sounds->Play(_popSound);
}

}

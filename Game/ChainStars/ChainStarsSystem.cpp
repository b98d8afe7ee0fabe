/*
 * Shows stars as they are earned, with a single reused flying object. The match system's event
 * places the star and starts its movement, then `Update` measures the distance to the target until
 * the star has landed. Only the landing raises the count and updates the text, so the display lags
 * behind the event by the flight.
 */
#include "Game/ChainStars/ChainStarsSystem.h"

#include "Core/Movement/MovementSequence.h"
#include "Engine/Text/Text.h"
#include "Match3/Matching/MatchSystem.h"

namespace Kestrane::Game::Runtime::inline ChainStars {

KESTRANE_TYPE(StarsCountPresenter);
KESTRANE_TYPE(ChainStarsSystem);

void StarsCountPresenter::Describe(Type<StarsCountPresenter>& type) {
    type.Is<BaseBehaviour>().Field("starsCountText", &StarsCountPresenter::_starsCountText);
}

void StarsCountPresenter::UpdateCount(int count) const {
    _starsCountText->SetText(std::to_string(count));
}

void StarsCountPresenter::OnEnable() {
    UpdateCount(0);
}

void ChainStarsSystem::Describe(Type<ChainStarsSystem>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("starsCountPresenter", &ChainStarsSystem::_starsCountPresenter)
        .Field("starMovementSequence", &ChainStarsSystem::_starMovementSequence)
        .Field("flyingStarTarget", &ChainStarsSystem::_flyingStarTarget)
        .Field("maxStars", &ChainStarsSystem::_maxStars)
        .Field("finishDistance", &ChainStarsSystem::_finishDistance);
}

void ChainStarsSystem::InjectDependencies(DependencyContainer& container) {
    _matchSystem = container.Resolve<MatchSystem>();
}

void ChainStarsSystem::Awake() {
    _starMovementSequence->GetGameObject()->SetActive(false);
}

void ChainStarsSystem::OnEnable() {
    // Each enable starts a new count, and the text is set with it so that both agree.
    _starsCount = 0;
    _starsCountPresenter->UpdateCount(0);
    _matchSystem->OnChainStarsHandled += {this, &ChainStarsSystem::OnChainStarsHandled};
}

void ChainStarsSystem::OnDisable() {
    if (_matchSystem) {
        _matchSystem->OnChainStarsHandled -= {this, &ChainStarsSystem::OnChainStarsHandled};
    }
}

void ChainStarsSystem::OnChainStarsHandled(Vector3 position) {
    // Only landed stars count here. With the default limit of 3 and two landed, another may still
    // take off; after the third lands, events are ignored.
    if (_starsCount >= _maxStars) {
        return;
    }
    _starMovementSequence->GetTransform()->SetPosition(position);
    _starMovementSequence->GetGameObject()->SetActive(true);
    _starMovementSequence->Move(position, _flyingStarTarget->Position(), false);
    _checkDistance = true;
}

void ChainStarsSystem::Update() {
    if (!_checkDistance) {
        return;
    }
    const Vector3 starPosition = _starMovementSequence->GetTransform()->Position();
    // The test is strict and needs no end signal from the movement. With the default of 0.1, a
    // star at distance 0.05 has landed and one at 0.2 is still flying.
    if (glm::distance(_flyingStarTarget->Position(), starPosition) < _finishDistance) {
        ++_starsCount;
        _starsCountPresenter->UpdateCount(_starsCount);
        _starMovementSequence->GetGameObject()->SetActive(false);
        // Cleared so that a landed star is counted once, not on every later frame.
        _checkDistance = false;
    }
}

}

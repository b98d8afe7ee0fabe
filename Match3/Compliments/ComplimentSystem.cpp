/*
 * Scores each successful move and shows a compliment if a threshold is reached. A move that scores
 * enough presents at once; otherwise a waiting routine lets later matches add to the same score
 * for a while and then tests it again. The two flags tell whether matches count and whether a
 * compliment is on show.
 */
#include "Match3/Compliments/ComplimentSystem.h"

#include "Engine/Randomness/Random.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Compliments/ComplimentPresenter.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Matching/Match.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/Moves/MovesSystem.h"

namespace Kestrane::Match3::Runtime::inline Compliments {

KESTRANE_TYPE(ComplimentSystem);

void ComplimentSystem::PresenterItem::Describe(Type<PresenterItem>& type) {
    type.Field("_scoreToShow", &PresenterItem::_scoreToShow).Field("_presenters", &PresenterItem::_presenters);
}

void ComplimentSystem::PresentersMap::Describe(Type<PresentersMap>& type) {
    type.Field("_presentersCollection", &PresentersMap::_presentersCollection);
}

bool ComplimentSystem::PresentersMap::HasEnoughScore(int score) const {
    // The front entry holds the lowest threshold, given the ascending order: with 5, 10 and 20, a
    // score of 4 fails and 5 passes.
    return !_presentersCollection.empty() && score >= _presentersCollection.front().Score();
}

Ref<IComplimentItem> ComplimentSystem::PresentersMap::GetItem(int score) const {
    // Searches from the highest threshold down: with 5, 10 and 20, a score of 12 picks the entry
    // for 10.
    const auto item = std::find_if(_presentersCollection.rbegin(), _presentersCollection.rend(),
                                   [score](const PresenterItem& candidate) { return candidate.Score() <= score; });
    // A reached entry without presenters gives null too, with no fallback to a lower one.
    if (item == _presentersCollection.rend() || item->_presenters.empty()) {
        return nullptr;
    }
    return item->_presenters[Random::Range(0, static_cast<int>(item->_presenters.size()))];
}

void ComplimentSystem::Describe(Type<ComplimentSystem>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_complimentDelay", &ComplimentSystem::_complimentDelay)
        .Field("_nextComplimentDelay", &ComplimentSystem::_nextComplimentDelay)
        .Field("_presentersMap", &ComplimentSystem::_presentersMap);
}

void ComplimentSystem::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _movesSystem = container.Resolve<MovesSystem>();
    _grid = container.Resolve<GridSystem>();
    _matchSystem = container.Resolve<MatchSystem>();
}

void ComplimentSystem::OnEnable() {
    _movesSystem->MoveSucceed += {this, &ComplimentSystem::OnMoveSucceed};
    _matchSystem->MatchPerformed += {this, &ComplimentSystem::OnMatchPerformed};
}

void ComplimentSystem::OnDisable() {
    _movesSystem->MoveSucceed -= {this, &ComplimentSystem::OnMoveSucceed};
    _matchSystem->MatchPerformed -= {this, &ComplimentSystem::OnMatchPerformed};
}

void ComplimentSystem::OnMoveSucceed() {
    // Also keeps the Stop below from cutting off a Present that runs inside the waiting routine.
    if (_isPresenting) {
        return;
    }
    _waitingRoutine.Stop();
    // Replaces the previous score. The check for an empty cell must come first, since the chip is
    // dereferenced right after it.
    _score = static_cast<int>(std::ranges::count_if(_grid->CellsInCurrentZone(), [](const Ref<CellComponent>& cell) {
        return !cell->IsEmpty() && cell->Chip()->IsConsumed();
    }));
    if (_presentersMap.HasEnoughScore(_score)) {
        StartRoutine(Present());
    } else {
        _waitingRoutine = StartRoutine(WaitForMatches());
    }
}

void ComplimentSystem::OnMatchPerformed(const std::shared_ptr<Match>& match) {
    if (_countMatches) {
        _score += static_cast<int>(match->Chips().size());
    }
}

Routine ComplimentSystem::WaitForMatches() {
    _countMatches = true;
    co_await WaitForSeconds(_complimentDelay);
    // Closed before the test, so that matches during the compliment don't alter the score. With a
    // threshold of 10, a move worth 6 and a match of 5 chips give 11 and present.
    _countMatches = false;
    if (_presentersMap.HasEnoughScore(_score)) {
        co_await Present();
    }
}

Routine ComplimentSystem::Present() {
    const Ref<IComplimentItem> original = _presentersMap.GetItem(_score);
    // Leaves before the flag is set, so a missing template doesn't block later moves.
    if (!original) {
        co_return;
    }
    _isPresenting = true;
    const Ref<GameObject> compliment = _instantiator->Instantiate(original->ComplimentObject());
    // Plays the item found on the new copy, so the instantiated object itself must carry an
    // IComplimentItem.
    co_await compliment->GetComponent<IComplimentItem>()->Play();
    _instantiator->DisposeGameObject(compliment);
    // The flag stays set through this pause, which spaces compliments apart.
    co_await WaitForSeconds(_nextComplimentDelay);
    _isPresenting = false;
}

}

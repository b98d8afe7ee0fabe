/*
 * Counts a level's stars as the match system reports them and shows the total on the win screen.
 * The presenter reads the count when it is enabled and clears it when disabled, so a star that
 * arrives while it is open does not light up.
 */
#include "Game/ChainStars/StarsCountForWin.h"

#include "Engine/Files/Preferences.h"
#include "Match3/Levels/ILevelSelection.h"
#include "Match3/Matching/MatchSystem.h"

namespace Kestrane::Game::Runtime::inline ChainStars {

KESTRANE_TYPE(StarsCountForWin);
KESTRANE_TYPE(StarCountWinPresenter);

void StarsCountForWin::Describe(Type<StarsCountForWin>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>().Field("maxStars", &StarsCountForWin::_maxStars);
}

void StarsCountForWin::InjectDependencies(DependencyContainer& container) {
    _matchSystem = container.Resolve<MatchSystem>();
    _levelSelection = container.Resolve<ILevelSelection>();
}

void StarsCountForWin::Init() {
    _starsCount = 0;
    _levelIndex = _levelSelection->SelectedLevelIndex();
}

void StarsCountForWin::OnEnable() {
    _starsCount = 0;
    _matchSystem->OnChainStarsHandled += {this, &StarsCountForWin::OnChainStarsHandled};
}

void StarsCountForWin::OnDisable() {
    if (_matchSystem) {
        _matchSystem->OnChainStarsHandled -= {this, &StarsCountForWin::OnChainStarsHandled};
    }
}

void StarsCountForWin::OnChainStarsHandled(Vector3 /*position*/) {
    // Stars past the limit are neither counted nor stored.
    if (_starsCount >= _maxStars) {
        return;
    }
    ++_starsCount;
    // The second star on level index 4 stores 2 under `LevelStar_4`.
    Services::Get<Preferences>().SetInt(LevelStarKeyPrefix + std::to_string(_levelIndex), _starsCount);
}

void StarCountWinPresenter::WinStarStruct::Describe(Type<WinStarStruct>& type) {
    type.Field("doneStar", &WinStarStruct::doneStar);
}

void StarCountWinPresenter::Describe(Type<StarCountWinPresenter>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("winStars", &StarCountWinPresenter::_winStars);
}

void StarCountWinPresenter::InjectDependencies(DependencyContainer& container) {
    _starsCountForWin = container.Resolve<StarsCountForWin>();
}

void StarCountWinPresenter::OnEnable() {
    const int starsCount = _starsCountForWin->StarsCount();
    for (int i = 0; i < static_cast<int>(_winStars.size()); ++i) {
        // With two stars and three entries, indexes 0 and 1 light up and index 2 goes dark. Each
        // entry is set either way, so an earlier result does not linger.
        _winStars[i].doneStar->SetActive(i < starsCount);
    }
}

void StarCountWinPresenter::OnDisable() {
    if (_starsCountForWin) {
        // Clears only the running count; the stored preference stays.
        _starsCountForWin->SetStarsCount(0);
    }
}

}

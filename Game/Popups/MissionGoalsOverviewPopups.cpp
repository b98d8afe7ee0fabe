/*
 * Implements the goals-completed popup, which hides itself on a tap; the other popup needs no more
 * than its type registration. Preload and Dispose leave the difficulty view to the static helpers
 * of LevelDifficultySpawner, and Preload also passes the level info provider, so injection has to
 * come first. The tap handler lasts from Start to OnDestroy, not from show to hide, and so stays
 * in place between shows.
 */
#include "Game/Popups/MissionGoalsOverviewPopups.h"

#include "Core/Popups/PopupSystem.h"
#include "Engine/Input/TapGesture.h"
#include "Game/LevelViews/LevelDifficultySpawner.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Game::Runtime::inline Popups {

// The base is named here because this type has no Describe to state it.
KESTRANE_TYPE(MissionGoalsOverviewPopup, Popup);
KESTRANE_TYPE(MissionGoalsCompletedOverviewPopup);

void MissionGoalsCompletedOverviewPopup::Describe(Type<MissionGoalsCompletedOverviewPopup>& type) {
    type.Is<Popup, IResourcePreloader>()
        .Field("_tapSkip", &MissionGoalsCompletedOverviewPopup::_tapSkip)
        .Field("_levelDifficultySpawner", &MissionGoalsCompletedOverviewPopup::_levelDifficultySpawner)
        .Method("OnSkipping", &MissionGoalsCompletedOverviewPopup::OnSkipping);
}

void MissionGoalsCompletedOverviewPopup::InjectDependencies(DependencyContainer& container) {
    Popup::InjectDependencies(container);
    _levelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

ProcessPtr MissionGoalsCompletedOverviewPopup::Preload() {
    return LevelDifficultySpawner::PreloadForCurrentLevel(_levelDifficultySpawner, _levelInfoProvider);
}

void MissionGoalsCompletedOverviewPopup::Dispose() {
    Popup::Dispose();
    LevelDifficultySpawner::DisposeIfAny(_levelDifficultySpawner);
}

void MissionGoalsCompletedOverviewPopup::Start() {
    // The gesture is optional; without it, OnSkipping has to be called from elsewhere.
    if (_tapSkip) {
        _tapSkip->Tapped += {this, &MissionGoalsCompletedOverviewPopup::OnSkipping};
    }
}

void MissionGoalsCompletedOverviewPopup::OnDestroy() {
    if (_tapSkip) {
        _tapSkip->Tapped -= {this, &MissionGoalsCompletedOverviewPopup::OnSkipping};
    }
    Popup::OnDestroy();
}

void MissionGoalsCompletedOverviewPopup::OnSkipping() {
    GetPopupSystem()->Hide(Ref<Popup>(this));
}

}

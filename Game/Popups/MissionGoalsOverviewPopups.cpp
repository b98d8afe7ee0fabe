#include "Game/Popups/MissionGoalsOverviewPopups.h"

#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Core/Popups/PopupSystem.h"
#include "Engine/Input/TapGesture.h"
#include "Game/LevelViews/LevelDifficultySpawner.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/Level.h"

namespace Kestrane::Game::Runtime::inline Popups {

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
    if (!_levelDifficultySpawner) {
        return CompletedAsyncProcess::Instance();
    }
    return _levelDifficultySpawner->Preload(_levelInfoProvider->CurrentLevel().Difficulty());
}

void MissionGoalsCompletedOverviewPopup::Dispose() {
    Popup::Dispose();
    if (_levelDifficultySpawner) {
        _levelDifficultySpawner->Dispose();
    }
}

void MissionGoalsCompletedOverviewPopup::Start() {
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

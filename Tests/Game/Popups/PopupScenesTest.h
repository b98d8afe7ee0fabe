#pragma once

#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Core/Inventory/ProductPack.h"
#include "Core/Popups/PopupSystem.h"
#include "Game/Advertisement/RewardedVideoPlacement.h"
#include "Game/Popups/OutOfMovesPopup.h"
#include "Match3/LevelCompletion/ILevelCompletionRule.h"
#include "Match3/LevelCompletion/LevelFailureHandler.h"
#include "Match3/Levels/BaseLoadingSequenceM3.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Tests/Game/LevelStandIns.h"
#include "Tests/Scenes/SceneGameTest.h"

namespace Kestrane::Tests {

/// A rewarded video that is always ready, and is watched to the end when the test says so.
class ReadyVideoPlacement final : public RewardedVideoPlacement {
public:
    class Controller final : public RewardedVideoPlacementController {
    public:
        explicit Controller(std::shared_ptr<Placement> placement)
            : RewardedVideoPlacementController(std::move(placement)) {
            _isLoaded = true;
        }

        Routine Load() override { co_return; }
        Routine Show(Action<> rewardReceived) override {
            if (Services::Get<ReadyVideoPlacement::Viewer>().watchesToTheEnd) {
                rewardReceived();
            }
            co_return;
        }
    };

    struct Viewer {
        bool watchesToTheEnd = true;
    };

    std::shared_ptr<Placement::Controller> CreateController(Instantiator& instantiator) override {
        return instantiator.InstantiateObject(std::make_shared<Controller>(Cast<Placement>(Shared(this))));
    }
};

/// The level being played, as the test sets it: `Services::Get<PlayedLevel>()`.
class PlayedLevel final : public Object, public ICurrentLevelInfoProvider {
public:
    std::shared_ptr<CurrentLevelInfo> GetCurrentLevelInfo() const override { return info; }
    LevelReference CurrentLevelReference() const override { return reference; }

    std::shared_ptr<CurrentLevelInfo> info;
    LevelReference reference;
};

/// Counts the next levels that it is asked for, and loads nothing.
class RecordingLoadingSequence final : public BaseLoadingSequenceM3 {
public:
    void InjectDependencies(DependencyContainer& /*container*/) override {}
    void LoadCurrentMatch3Level() override {}
    void LoadCurrentMatch3Level(LoadingSystem::LoadingScreenType /*screenType*/) override {}
    ProcessPtr LoadNextMatch3Level() override {
        ++nextLevelLoads;
        return CompletedAsyncProcess::Instance();
    }

    int nextLevelLoads = 0;
};

/// The popups of a level, all from data: a level scene with the services that the popups and the level's answers need,
/// and popup scenes that depend on the level.
class PopupScenesTest : public SceneGameTest {
protected:
    PopupScenesTest();

    static SceneReferencePtr Scene(const std::string& name) { return Assets::Load<SceneReference>("Pop/Refs#" + name); }

    template <class T>
    static Ref<T> Find() {
        return SceneManager::FindFirst<T>(Inactive::Include);
    }

    /// Clones a template given as JSON into the level scene, through its context.
    Ref<GameObject> InstantiateInLevel(std::string_view templateJson);

    template <class T = Popup>
    Ref<T> Open(const std::string& name, PopupArgsPtr args = {}) {
        popups->Show(Scene(name), std::move(args));
        RunSeconds(0.5);
        return popups->GetPopup(Scene(name)).As<T>();
    }

    /// Asks for the out-of-moves popup as the level flow does, and writes down each answer.
    Ref<OutOfMovesPopup> RunOutOfMoves(const std::string& name) {
        Find<LevelFailureHandler>()->OnOutOfMovesUI.Raise(Scene(name),
                                                          [this](bool result) { answers.push_back(result); });
        RunSeconds(0.5);
        return popups->GetPopup(Scene(name)).As<OutOfMovesPopup>();
    }

    static void GivePack() {
        Find<ProductPackInstanceContainer>()->GetInstance(Assets::Load<ProductPack>("Pop/Data#Moves"))->GiveForFree();
    }

    Ref<PopupSystem> popups;
    std::vector<bool> answers;

private:
    int _instantiated = 0;
};

}

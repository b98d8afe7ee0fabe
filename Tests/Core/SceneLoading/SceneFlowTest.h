#pragma once

#include "Core/AsyncProcesses/DeferredAsyncProcess.h"
#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/InputLock/InputLockSystem.h"
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/SceneLoading/ISceneLoadable.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Tests/Scenes/SceneGameTest.h"

namespace Kestrane::Tests {

/// What the scenes' probes and the test's listeners have seen, in order.
struct FlowJournal {
    std::vector<std::string> entries;
    /// While it is set, every probe's preload waits for it.
    ProcessPtr preload;
};

/// A small game, all from data: two static scenes, two single scenes and some popups.
class SceneFlowTest : public SceneGameTest {
protected:
    using ScreenType = LoadingSystem::LoadingScreenType;

    SceneFlowTest();

    /// Opens the entry scene and, through it, the project.
    void Launch();
    /// Loads it as the single scene, and waits until any screen has gone.
    void Enter(const std::string& scene, ScreenType screen = ScreenType::None);

    static SceneReferencePtr SceneRef(const std::string& name) {
        return Assets::Load<SceneReference>("Flow/Refs#" + name);
    }
    static std::vector<std::string> OpenScenes();
    static void Note(std::string entry) { Services::Get<FlowJournal>().entries.push_back(std::move(entry)); }
    static std::vector<std::string> TakeJournal() { return std::exchange(Services::Get<FlowJournal>().entries, {}); }

    template <class T>
    static Ref<T> Find() {
        return SceneManager::FindFirst<T>(Inactive::Include);
    }
    static bool IsDragUnlocked();

    Ref<LoadingSystem> _loading;
};

}

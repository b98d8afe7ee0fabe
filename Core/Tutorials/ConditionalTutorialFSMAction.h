/*
 * Ties a step of a state machine to the life of a scene. Initialising, loading and disposing
 * prepare and release the tutorial, while entering and leaving the state play and complete it. The
 * two sides meet in the chosen instance and the handle to its template.
 */
#pragma once

#include "Core/ResourceLoading/IAssetHandle.h"
#include "Core/SceneLoading/ISceneLoadable.h"
#include "Core/Tutorials/ConditionalTutorialData.h"
#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {
class AssetManager;
}

namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneAssetsDatabase;
}

namespace Kestrane::Core::Runtime::inline Tutorials {

/// Runs the first of its tutorials that is due when its scene is initialised. Leaving the state completes it for good,
/// unless its template could not be loaded.
class ConditionalTutorialFSMAction final : public StateAction,
                                           public virtual IInjectable,
                                           public virtual IInitable,
                                           public virtual IDisposable,
                                           public ISceneLoadable {
public:
    static void Describe(Type<ConditionalTutorialFSMAction>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;
    // Returns an already completed process when no tutorial was chosen.
    ProcessPtr Load() override;

private:
    void OnEnter() override;
    void OnExit() override;
    // Started only with a selection. Both of its ways out, played or not loaded, release the
    // handle and call `Finish`.
    Routine RunTutorial();

    std::vector<std::shared_ptr<ConditionalTutorialData>> _configuration;
    // Sent to the state machine on the tutorial's own object, not to the one that runs this
    // action.
    std::string _startTutorialEventName;

    Ref<AssetManager> _assetManager;
    std::shared_ptr<Instantiator> _instantiator;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;
    Ref<ConditionalTutorialDataInstanceContainer> _conditionalTutorialDataInstanceContainer;

    // Null until `Init` finds a due tutorial, and again after a failed load or after leaving the
    // state.
    std::shared_ptr<ConditionalTutorialData::Instance> _selectionDataInstance;
    AssetHandlePtr<GameObject> _templateHandle;
};

}

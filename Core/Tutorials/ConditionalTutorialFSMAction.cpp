/*
 * Chooses one due tutorial, loads its template and plays it as a step of a state machine. `Init`
 * makes the choice, `Load` fetches the template, and entering the state starts a routine that
 * instantiates it, waits for its end and finishes. `_selectionDataInstance` and `_templateHandle`
 * carry the results from step to step, so the calls must come in that order. Without a selection
 * nothing is loaded and the state ends at once.
 */
#include "Core/Tutorials/ConditionalTutorialFSMAction.h"

#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Engine/StateMachines/StateMachine.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Tutorials {

KESTRANE_TYPE(ConditionalTutorialFSMAction);

void ConditionalTutorialFSMAction::Describe(Type<ConditionalTutorialFSMAction>& type) {
    type.Is<StateAction, IInjectable, IInitable, IDisposable, ISceneLoadable>()
        .Field("configuration", &ConditionalTutorialFSMAction::_configuration)
        .Field("startTutorialEventName", &ConditionalTutorialFSMAction::_startTutorialEventName);
}

void ConditionalTutorialFSMAction::InjectDependencies(DependencyContainer& container) {
    _assetManager = container.Resolve<AssetManager>();
    _instantiator = container.Resolve<Instantiator>();
    _sceneAssetsDatabase = container.Resolve<SceneAssetsDatabase>();
    _conditionalTutorialDataInstanceContainer = container.Resolve<ConditionalTutorialDataInstanceContainer>();
}

void ConditionalTutorialFSMAction::Init() {
    // The list order is the priority: if the first entry is completed and the second and third are
    // due, the second is chosen and the third is not looked at.
    for (const std::shared_ptr<ConditionalTutorialData>& data : _configuration) {
        if (auto instance = _conditionalTutorialDataInstanceContainer->GetInstance(data); instance->IsActual()) {
            _selectionDataInstance = std::move(instance);
            return;
        }
    }
}

void ConditionalTutorialFSMAction::Dispose() {
    // The field is cleared before the handle is disposed, so a second call does nothing. `Load`
    // and `RunTutorial` rely on this when they release the handle early.
    if (const auto handle = std::exchange(_templateHandle, nullptr)) {
        handle->Dispose();
    }
}

ProcessPtr ConditionalTutorialFSMAction::Load() {
    if (!_selectionDataInstance) {
        return CompletedAsyncProcess::Instance();
    }
    // Releases the handle of an earlier load, which the assignment below would otherwise overwrite
    // undisposed.
    Dispose();
    _templateHandle = _assetManager->LoadAssetAsync(_selectionDataInstance->TutorialTemplate(),
                                                    _sceneAssetsDatabase->FindRef(SceneManager::ActiveScene()));
    return _templateHandle->LoadProcess();
}

void ConditionalTutorialFSMAction::OnEnter() {
    if (_selectionDataInstance) {
        StartRoutine(RunTutorial());
    } else {
        Finish();
    }
}

void ConditionalTutorialFSMAction::OnExit() {
    // Taking the selection out completes it once, and entering the state again then finishes at
    // once. Leaving before the tutorial has ended counts as completion too. After a failed load
    // the field is already empty, so nothing is completed.
    if (const auto selection = std::exchange(_selectionDataInstance, nullptr)) {
        selection->Complete();
    }
}

Routine ConditionalTutorialFSMAction::RunTutorial() {
    // A missing handle, as when `Load` has not run, is treated like a template that failed to
    // load.
    const Loaded<GameObject> loaded = _templateHandle ? _templateHandle->GetAsset() : nullptr;
    if (!loaded) {
        // The state must not wait for a tutorial that cannot be shown, and a read error must not cost the player the
        // lesson: it is given up without being completed, so that the next start chooses it again.
        const auto selection = std::exchange(_selectionDataInstance, nullptr);
        Log::Error(fmt::format("Tutorial template {} could not be loaded.", selection->TutorialTemplate().Key()), this);
        Dispose();
        Finish();
        co_return;
    }
    const Ref<GameObject> tutorial = _instantiator->Instantiate(loaded, Owner());
    const Ref<StateMachine> machine = tutorial->GetComponent<StateMachine>();
    machine->SendEvent(_startTutorialEventName);
    // The wait also ends when the machine is gone, since it could then no longer report that it
    // has finished.
    co_await WaitUntil([&] { return !machine || machine->IsFinished(); });
    // The instance is disposed while its template is still held; the handle follows.
    _instantiator->DisposeGameObject(tutorial);
    Dispose();
    Finish();
}

}

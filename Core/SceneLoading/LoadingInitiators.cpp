/*
 * Lets one initiator act when it starts, and gives controls two ways to ask for a scene. The
 * initiators share one switch held by Services: Start reads it, runs Initiate and turns it off, so
 * those that start later do nothing unless it is turned on again. LoadCurrentScene and LoadScene
 * do not look at the switch; they resolve the loading system from the project's container at each
 * call.
 */
#include "Core/SceneLoading/LoadingInitiators.h"

#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

namespace {

struct InitiatorSwitch {
    bool isOn = true;
};

void LoadThroughProject(const SceneReferencePtr& scene) {
    ProjectContext::Instance()->Container().Resolve<LoadingSystem>()->LoadSceneSingle(
        scene, LoadingSystem::LoadingScreenType::None);
}

}

void LoadingInitiatorBase::Describe(Type<LoadingInitiatorBase>& type) {
    type.Is<BaseBehaviour>();
}

bool LoadingInitiatorBase::AreInitiatorsEnabled() {
    return Services::Get<InitiatorSwitch>().isOn;
}

void LoadingInitiatorBase::SetInitiatorsEnabled(bool areEnabled) {
    Services::Get<InitiatorSwitch>().isOn = areEnabled;
}

void LoadingInitiatorBase::Start() {
    if (AreInitiatorsEnabled()) {
        Initiate();
        // Even an empty Initiate uses up the turn. If Initiate throws, the switch stays on for the
        // next initiator.
        SetInitiatorsEnabled(false);
    }
}

KESTRANE_TYPE(LoadingInitiatorDefault);

void LoadingInitiatorDefault::Describe(Type<LoadingInitiatorDefault>& type) {
    type.Is<LoadingInitiatorBase>().Method("LoadCurrentScene", &LoadingInitiatorDefault::LoadCurrentScene);
}

void LoadingInitiatorDefault::LoadCurrentScene() {
    // The scene is the one that holds this component's object, whichever others are open.
    LoadThroughProject(
        ProjectContext::Instance()->Container().Resolve<SceneAssetsDatabase>()->FindRef(GetGameObject()->GetScene()));
}

KESTRANE_TYPE(LoadingInitiatorMediator);

void LoadingInitiatorMediator::Describe(Type<LoadingInitiatorMediator>& type) {
    type.Is<LoadingInitiatorBase>()
        .Field("_sceneToLoad", &LoadingInitiatorMediator::_sceneToLoad)
        .Method("LoadScene", &LoadingInitiatorMediator::LoadScene);
}

void LoadingInitiatorMediator::LoadScene() {
    LoadThroughProject(_sceneToLoad);
}

KESTRANE_TYPE(SceneRootActivationInitiator);

void SceneRootActivationInitiator::Describe(Type<SceneRootActivationInitiator>& type) {
    type.Is<LoadingInitiatorBase>().Field("_sceneRoot", &SceneRootActivationInitiator::_sceneRoot);
}

}

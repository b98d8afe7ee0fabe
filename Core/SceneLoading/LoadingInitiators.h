#pragma once

#include "Core/SceneLoading/SceneReference.h"
#include "Core/SceneLoading/SceneRoot.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// Starts a scene that the engine opened by itself. Only the first initiator of a run acts, if any may.
class LoadingInitiatorBase : public BaseBehaviour {
public:
    static void Describe(Type<LoadingInitiatorBase>& type);

    static bool AreInitiatorsEnabled();
    static void SetInitiatorsEnabled(bool areEnabled);

protected:
    virtual void Initiate() = 0;

private:
    void Start() override;
};

/// Lets a control load its own scene through the loading system.
class LoadingInitiatorDefault final : public LoadingInitiatorBase {
public:
    static void Describe(Type<LoadingInitiatorDefault>& type);

    void LoadCurrentScene();

private:
    void Initiate() override {}
};

/// Lets a control load another scene.
class LoadingInitiatorMediator final : public LoadingInitiatorBase {
public:
    static void Describe(Type<LoadingInitiatorMediator>& type);

    void LoadScene();

private:
    void Initiate() override {}

    SceneReferencePtr _sceneToLoad;
};

/// Switches a root on, so that its content runs without the loading system.
class SceneRootActivationInitiator final : public LoadingInitiatorBase {
public:
    static void Describe(Type<SceneRootActivationInitiator>& type);

private:
    void Initiate() override { _sceneRoot->Activate(); }

    Ref<SceneRoot> _sceneRoot;
};

}

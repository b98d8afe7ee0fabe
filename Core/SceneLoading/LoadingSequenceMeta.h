/*
 * Declares a component that holds a scene reference and a loading screen type as data and hands
 * both to the injected loading system when asked to load.
 */
#pragma once

#include "Core/SceneLoading/LoadingSystem.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// The way from a level back to the rooms.
class LoadingSequenceMeta final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<LoadingSequenceMeta>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void LoadLocation();

private:
    SceneReferencePtr _sceneReference;
    LoadingSystem::LoadingScreenType _loadingScreenType = LoadingSystem::LoadingScreenType::None;
    Ref<LoadingSystem> _loadingSystem;
};

}

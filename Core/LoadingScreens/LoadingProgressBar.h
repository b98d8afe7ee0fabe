/*
 * Declares a slider that trails the loading progress and is filled when the load completes; `Init`
 * and `Dispose` bracket its subscription to the loading system.
 */
#pragma once

#include "Core/SceneLoading/LoadingSystem.h"

namespace Kestrane::Engine {
class Slider;
}

namespace Kestrane::Core::Runtime::inline LoadingScreens {

/// Follows the single scene's load, by at most one step a frame.
class LoadingProgressBar final : public BaseBehaviour,
                                 public virtual IInjectable,
                                 public virtual IInitable,
                                 public virtual IDisposable {
public:
    static void Describe(Type<LoadingProgressBar>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    void Start() override;
    Routine Follow();
    void OnLoadingCompleting(const SceneReferencePtr& scene, const InvocationHandle& handle);

    Ref<Slider> _slider;
    // Share of the whole slider added per step, so 0.25 needs at least four frames to fill it from
    // empty.
    float _updateDelta = 0;
    Ref<LoadingSystem> _loadingSystem;
};

}

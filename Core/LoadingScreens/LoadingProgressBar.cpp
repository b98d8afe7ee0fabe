/*
 * Moves a slider after the progress of the single scene's load. `Start` runs `Follow`, which adds
 * a step in each frame where the load is ahead of the slider, while `OnLoadingCompleting` jumps to
 * the end once the process is complete and so lets the loop finish.
 */
#include "Core/LoadingScreens/LoadingProgressBar.h"

#include "Engine/Interface/Slider.h"

namespace Kestrane::Core::Runtime::inline LoadingScreens {

KESTRANE_TYPE(LoadingProgressBar);

void LoadingProgressBar::Describe(Type<LoadingProgressBar>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_slider", &LoadingProgressBar::_slider)
        .Field("_updateDelta", &LoadingProgressBar::_updateDelta);
}

void LoadingProgressBar::InjectDependencies(DependencyContainer& container) {
    _loadingSystem = container.Resolve<LoadingSystem>();
}

void LoadingProgressBar::Init() {
    _loadingSystem->LoadingCompleting += {this, &LoadingProgressBar::OnLoadingCompleting};
}

void LoadingProgressBar::Dispose() {
    _loadingSystem->LoadingCompleting -= {this, &LoadingProgressBar::OnLoadingCompleting};
}

void LoadingProgressBar::Start() {
    StartRoutine(Follow());
}

Routine LoadingProgressBar::Follow() {
    while (_slider->NormalizedValue() != 1) {
        // The process may be null, in which case the slider waits. With the slider at 0.25, a step
        // of 0.25 and progress of 0.3, it moves to 0.5 and then rests until progress passes 0.5.
        if (const ProcessPtr process = _loadingSystem->SingleSceneLoadingProcess();
            process && process->Progress() > _slider->NormalizedValue()) {
            _slider->SetNormalizedValue(_slider->NormalizedValue() + _updateDelta);
        }
        co_await NextFrame();
    }
}

void LoadingProgressBar::OnLoadingCompleting(const SceneReferencePtr& /*scene*/, const InvocationHandle& /*handle*/) {
    if (const ProcessPtr process = _loadingSystem->SingleSceneLoadingProcess(); process && process->IsCompleted()) {
        // Unsubscribes, so the completion of a later load does not reach this bar.
        Dispose();
        _slider->SetNormalizedValue(1);
    }
}

}

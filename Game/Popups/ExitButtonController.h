/*
 * Declares a behaviour that links a button to the loading of the location and also takes part in
 * resource preloading.
 */
#pragma once

#include "Core/Core.h"
#include "Core/ResourceLoading/IResourcePreloader.h"
#include "Core/SceneLoading/SceneReference.h"

namespace Kestrane::Core::Runtime::inline Popups {
// The classes declared ahead here are only held through Ref, so their full headers are needed in
// the source file alone.
class PopupSystem;
}
namespace Kestrane::Core::Runtime::inline SceneLoading {
class LoadingSequenceMeta;
}
namespace Kestrane::Engine {
class Button;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompletionSystem;
}

namespace Kestrane::Game::Runtime::inline Popups {

/// The in-level button back to the rooms. It asks nothing, and does nothing once the level is being won.
class ExitButtonController final : public BaseBehaviour, public virtual IInjectable, public IResourcePreloader {
public:
    static void Describe(Type<ExitButtonController>& type);

    void InjectDependencies(DependencyContainer& container) override;
    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override;

    void OnButtonClicked();
    void OnLevelSucceeding();

private:
    void OnEnable() override;
    void OnDisable() override;

    // This and the popup reference are registered in Describe; no method here assigns them.
    Ref<Button> _button;
    SceneReferencePtr _quitPopup;

    // Empty until InjectDependencies has run.
    Ref<PopupSystem> _popupSystem;
    Ref<LevelCompletionSystem> _levelCompletionSystem;
    Ref<LoadingSequenceMeta> _loadingSequenceMeta;
};

}

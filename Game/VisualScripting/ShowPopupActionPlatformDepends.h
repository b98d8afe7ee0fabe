/*
 * Declares a component that is injected with a scene factory and an instantiator, and that takes
 * part in the default preload stage. The popup context is kept in a field, so the preload and the
 * action can share it.
 */
#pragma once

#include "Core/Popups/ShowPopupContext.h"
#include "Core/ResourceLoading/IResourcePreloader.h"

namespace Kestrane::Game::Runtime::inline Installers {
// A forward declaration is enough, as the class only holds a shared pointer to the factory; code
// that calls the factory needs its full definition.
class SceneReferencePlatformFactory;
}

namespace Kestrane::Game::Runtime::inline VisualScripting {

/// Opens the popup made for the platform that the game runs on, and preloads its scene with its own.
class ShowPopupActionPlatformDepends final : public BaseBehaviour,
                                             public IResourcePreloader,
                                             public virtual IInjectable {
public:
    static void Describe(Type<ShowPopupActionPlatformDepends>& type);

    void InjectDependencies(DependencyContainer& container) override;
    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override;

    void Action();

private:
    SceneReferencePtr PlatformScene() const;
    ShowPopupContext& ContextInstance();

    std::shared_ptr<SceneReferencePlatformFactory> _sceneReferencePlatformFactory;
    bool _closeOtherPopups = false;
    std::shared_ptr<Instantiator> _instantiator;
    std::shared_ptr<ShowPopupContext> _contextInstance;
};

}

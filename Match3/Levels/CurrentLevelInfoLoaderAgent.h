/*
 * Declares an adapter that presents the level loader's asset loading as a resource preloader, so
 * it can run as one preloading step among others.
 */
#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Core.h"
#include "Core/ResourceLoading/IResourcePreloader.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class ILevelLoader;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// Makes loading the selected level's asset a part of preloading its own scene.
class CurrentLevelInfoLoaderAgent final : public BaseBehaviour,
                                          public virtual IResourcePreloader,
                                          public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    PreloadStage Stage() const override { return PreloadStage::Default; }
    // Needs the injected loader, so InjectDependencies has to come first.
    ProcessPtr Preload() override;

private:
    Ref<ILevelLoader> _levelLoader;
};

}

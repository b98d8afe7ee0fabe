#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class LevelResourcesPreloader;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// Has one chip view preloaded with the level.
class ChipPresenterPreloader final : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<ChipPresenterPreloader>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

private:
    AssetReference<GameObject> _presenterReference;
    Ref<LevelResourcesPreloader> _preloader;
};

/// Has the chip views preloaded that any level may need, whatever its layout lists.
class MandatoryPreloadingAssets final : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<MandatoryPreloadingAssets>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

private:
    std::vector<AssetReference<GameObject>> _mandatoryChipPresenters;
    std::vector<AssetReference<GameObject>> _colorChipPresenters;
    Ref<LevelResourcesPreloader> _preloader;
};

}

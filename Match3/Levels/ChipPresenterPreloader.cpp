/*
 * Registers chip views with the level's resource preloader, either one reference per component or
 * two whole lists. InjectDependencies must run before Init, because Init already uses the
 * preloader. The references come from the fields named in Describe, and Init only hands them over.
 */
#include "Match3/Levels/ChipPresenterPreloader.h"

#include "Match3/Levels/LevelResourcesPreloader.h"

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(ChipPresenterPreloader);
KESTRANE_TYPE(MandatoryPreloadingAssets);

void ChipPresenterPreloader::Describe(Type<ChipPresenterPreloader>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>().Field("_presenterReference",
                                                           &ChipPresenterPreloader::_presenterReference);
}

void ChipPresenterPreloader::InjectDependencies(DependencyContainer& container) {
    _preloader = container.Resolve<LevelResourcesPreloader>();
}

void ChipPresenterPreloader::Init() {
    _preloader->AddToPreload(_presenterReference);
}

void MandatoryPreloadingAssets::Describe(Type<MandatoryPreloadingAssets>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>()
        .Field("_mandatoryChipPresenters", &MandatoryPreloadingAssets::_mandatoryChipPresenters)
        .Field("_colorChipPresenters", &MandatoryPreloadingAssets::_colorChipPresenters);
}

void MandatoryPreloadingAssets::InjectDependencies(DependencyContainer& container) {
    _preloader = container.Resolve<LevelResourcesPreloader>();
}

void MandatoryPreloadingAssets::Init() {
    // An empty list adds nothing. A view named in both lists is handed over twice, as nothing is
    // filtered here.
    for (const auto& presenter : _mandatoryChipPresenters) {
        _preloader->AddToPreload(presenter);
    }
    for (const auto& presenter : _colorChipPresenters) {
        _preloader->AddToPreload(presenter);
    }
}

}

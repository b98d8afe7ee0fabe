/*
 * Passes a preload request straight on to the level loader and returns its process, so whoever
 * preloads can wait for the level asset too.
 */
#include "Match3/Levels/CurrentLevelInfoLoaderAgent.h"

#include "Match3/Levels/ILevelLoader.h"

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(CurrentLevelInfoLoaderAgent, BaseBehaviour, IResourcePreloader, IInjectable);

void CurrentLevelInfoLoaderAgent::InjectDependencies(DependencyContainer& container) {
    _levelLoader = container.Resolve<ILevelLoader>();
}

ProcessPtr CurrentLevelInfoLoaderAgent::Preload() {
    return _levelLoader->PreloadLevelAsset();
}

}

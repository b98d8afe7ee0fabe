/*
 * Supplies the current level's index as a key word's value, asking the level provider at each
 * call.
 */
#include "Game/KeyWords/MainLevelIndexReplacementProvider.h"

namespace Kestrane::Game::Runtime::inline KeyWords {

KESTRANE_TYPE(MainLevelIndexReplacementProvider, KeyWordReplacementProvider, IInjectable);

void MainLevelIndexReplacementProvider::InjectDependencies(DependencyContainer& container) {
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

std::string MainLevelIndexReplacementProvider::TargetValue() const {
    // No offset is added: index 4 gives "4", where CurrentLevelNumberPresenter shows 5 by default.
    return std::to_string(Required(_currentLevelInfoProvider->GetCurrentLevelInfo()).Index());
}

}

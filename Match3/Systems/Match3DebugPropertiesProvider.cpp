/*
 * Publishes two debug properties, the seed of the named random source and the id of the current
 * level, for the time between Init and Dispose. Injection has to come first, because Init and both
 * getters work through the references it fills.
 */
#include "Match3/Systems/Match3DebugPropertiesProvider.h"

#include "Core/Debug/DebugPropertiesSystem.h"
#include "Core/General/ICustomRandom.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Match3::Runtime::inline Systems {
namespace {

constexpr const char* SeedProperty = "Match3Seed";
constexpr const char* LevelProperty = "Match3Level";

}

KESTRANE_TYPE(Match3DebugPropertiesProvider, BaseBehaviour, IInjectable, IInitable, IDisposable);

void Match3DebugPropertiesProvider::InjectDependencies(DependencyContainer& container) {
    _random = container.Resolve<ICustomRandom>("Random");
    _debugPropertiesSystem = container.Resolve<DebugPropertiesSystem>();
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

void Match3DebugPropertiesProvider::Init() {
    // The seed is read inside the lambda, so every call gives the present one, even after a
    // reseed.
    _debugPropertiesSystem->RegisterPropertyProvider(SeedProperty,
                                                     {this, [this] { return std::to_string(_random->Seed()); }});
    _debugPropertiesSystem->RegisterPropertyProvider(
        LevelProperty, {this, [this] { return _currentLevelInfoProvider->GetCurrentLevelInfo()->Id(); }});
}

// Takes back both keys, because the lambdas registered in Init capture this component and must not
// outlive it.
void Match3DebugPropertiesProvider::Dispose() {
    _debugPropertiesSystem->UnregisterPropertyProvider(SeedProperty);
    _debugPropertiesSystem->UnregisterPropertyProvider(LevelProperty);
}

}

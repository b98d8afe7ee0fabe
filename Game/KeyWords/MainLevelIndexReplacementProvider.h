#pragma once

#include "Core/Core.h"
#include "Core/KeyWords/KeyWordReplacementProvider.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Game::Runtime::inline KeyWords {

/// The index of the level being played. Nothing announces a new level: the value is read whenever a text is replaced.
class MainLevelIndexReplacementProvider final : public KeyWordReplacementProvider, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    std::string TargetValue() const override;

private:
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
};

}

#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class CurrentLevelInfo;
class ICurrentLevelInfoProvider;
}

namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompletionSystem;
}

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

/// Made in the level's scene by a game-wide service, to tell it of a win.
class LevelSuccessAgent final : public Object, public virtual IInjectable, public virtual IDisposable {
public:
    Event<const std::shared_ptr<CurrentLevelInfo>&> LevelSucceeded;

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

private:
    void OnLevelSucceeded();

    Ref<ICurrentLevelInfoProvider> _currentLevelProvider;
    Ref<LevelCompletionSystem> _levelCompletionSystem;
};

}

/*
 * Declares the component that takes the outcome of an ended level and holds both the completion
 * system and the scene loading sequence it works with.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {
class LoadingSequenceMeta;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompletionSystem;
}

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

/// Goes back to the rooms when a won level has ended.
class LevelSuccessHandler final : public BaseBehaviour,
                                  public virtual IInjectable,
                                  public virtual IInitable,
                                  public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    // Receives the outcome along with the result, so one handler covers wins and losses, and
    // isSuccess tells them apart.
    void OnLevelEnded(bool isSuccess, LevelResult result);

    Ref<LevelCompletionSystem> _levelCompletionSystem;
    Ref<LoadingSequenceMeta> _loadingSequenceMeta;
};

}

/*
 * Declares a condition whose answer is computed on demand from a level group and an injected
 * checker, and which announces a change once it initialises.
 */
#pragma once

#include "Core/Activity/IActivityCondition.h"
#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompleteChecker;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class AbLevelRefGroup;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// Holds once the player has won any level of a group.
class LevelCompletedCondition final : public BaseBehaviour,
                                      public IActivityCondition,
                                      public virtual IInjectable,
                                      public virtual IInitable {
public:
    static void Describe(Type<LevelCompletedCondition>& type);

    void InjectDependencies(DependencyContainer& container) override;
    // Raised without comparing answers, so listeners must ask ShouldBeActive again rather than
    // take the event as a switch to true.
    void Init() override { ShouldBeActiveChanged.Raise(); }
    bool ShouldBeActive() const override;

private:
    // May be null, and then the condition does not hold.
    std::shared_ptr<AbLevelRefGroup> _checkLevelAbGroup;
    Ref<LevelCompleteChecker> _levelCompleteChecker;
};

}

#pragma once

#include "Core/Core.h"
#include "Core/Tweening/CounterTweener.h"
#include "Match3/Hud/Presenters/RequirementInstancePresenter.h"
#include "Match3/Requirements/CountedRequirement.h"

namespace Kestrane::Engine {
class Text;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class LevelBuilder;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Writes a requirement's count, and rolls it up or down when it changes.
class CountedRequirementInstanceCounterPresenter final : public RequirementInstancePresenter,
                                                         public virtual IInjectable {
public:
    static void Describe(Type<CountedRequirementInstanceCounterPresenter>& type);

    /// A rising count has caught up on screen.
    Event<> IncrementCompleted;

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnDestroy() override;
    void UpdateView() override;
    void OnLevelLoaded();
    void OnRiseCompleted();
    void ShowCount(float count);
    Ref<CountedRequirement::Instance> Counted() const;

    // {0} is the count, {1} the required count and {2} what is left.
    std::string _reachedStateFormat;
    std::string _notReachedStateFormat;
    Ref<Text> _counterText;
    // Named after what is left to do: the decrement tweener rolls a rising count.
    CounterTweener _incrementTweener;
    CounterTweener _decrementTweener;
    CallList<> _incrementCompleted;

    Ref<LevelBuilder> _levelBuilder;
    int _currentCount = 0;
};

}

/*
 * Follows two events over different spans: the reward sequence from Awake to OnDestroy, and the
 * bonus counter from OnEnable to OnDisable. The first has to outlast the disabled state, since its
 * handler is what ends that state.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Hud/Presenters/RequirementInstancePresenter.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Engine {
class Text;
}

namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelRewardSequence;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class IBonusCounter;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Authored disabled. When the win sequence begins it takes the moves text over, to show the bonus count.
class MovesLimitationInstancePresenter final : public LimitationInstancePresenter, public virtual IInjectable {
public:
    static void Describe(Type<MovesLimitationInstancePresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Initialize(const std::shared_ptr<Requirement::Instance>& model) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRewardSequencePerforming();
    void UpdateText();

    Ref<Text> _counterText;
    // Described as a field, so authored data can replace this default. The count appears where {0}
    // stands.
    std::string _textFormat = "{0}";

    Ref<LevelRewardSequence> _rewardSequence;
    // Set by Initialize and not by injection, since it belongs to the running requirement.
    Ref<IBonusCounter> _bonusCounter;
};

}

#pragma once

#include "Core/Core.h"
#include "Core/Presenters/IPresenter.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Engine {
class Animator;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelRewardSequence;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class IBonusCounter;
class MovesLimitationBase;
}

namespace Kestrane::Game::Runtime::inline MovesEffects {

/// Feeds the moves left into an animator, which the scene uses to warn as they run low.
class MovesThresholdEffects final : public BaseBehaviour, public IPresenter<Requirement::Instance> {
public:
    static void Describe(Type<MovesThresholdEffects>& type);

    /// Keeps a moves limit only.
    void Initialize(const std::shared_ptr<Requirement::Instance>& model) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void Unsubscribe();
    void OnChanged(Requirement::ModificationType modification);

    Ref<Animator> _animator;
    std::string _movesLeftParam = "MovesLeft";
    std::shared_ptr<Requirement::Instance> _requirement;
    bool _isSubscribed = false;
};

/// Raises the scene's few-moves event when the moves left come to a set number of rewards, until the level is won.
class AudioMovesLimitEventChecker final : public BaseBehaviour,
                                          public IPresenter<Requirement::Instance>,
                                          public virtual IInjectable {
public:
    static void Describe(Type<AudioMovesLimitEventChecker>& type);

    void InjectDependencies(DependencyContainer& container) override;
    /// Keeps the level's moves limit only, and its bonus counter.
    void Initialize(const std::shared_ptr<Requirement::Instance>& model) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardSequencePerforming();
    void OnBonusCounterChanged();
    void Subscribe();
    void Unsubscribe();

    int _dangerousMovesLimitCount = 3;
    CallList<> _fewMovesLeftEvent;
    std::shared_ptr<Requirement::Instance> _requirement;
    Ref<IBonusCounter> _bonusCounter;
    Ref<IBonusCounter> _subscribedCounter;
    Ref<LevelRewardSequence> _levelRewardSequence;
};

}

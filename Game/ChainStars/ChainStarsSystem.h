#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Movement {
class MovementSequence;
}
namespace Kestrane::Engine {
class Text;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
}

namespace Kestrane::Game::Runtime::inline ChainStars {

/// Shows the count of stars in the heads-up display.
class StarsCountPresenter final : public BaseBehaviour {
public:
    static void Describe(Type<StarsCountPresenter>& type);

    void UpdateCount(int count) const;

private:
    void OnEnable() override;

    Ref<Text> _starsCountText;
};

/// Flies each earned star from the board to the heads-up display, and counts it when it lands. A new star while one
/// flies takes its place, and the one replaced never counts.
class ChainStarsSystem final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<ChainStarsSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;

    int StarsCount() const { return _starsCount; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnChainStarsHandled(Vector3 position);

    Ref<StarsCountPresenter> _starsCountPresenter;
    Ref<MovementSequence> _starMovementSequence;
    Ref<Transform> _flyingStarTarget;
    int _maxStars = 3;
    int _starsCount = 0;
    bool _checkDistance = false;
    float _finishDistance = 0.1F;

    Ref<MatchSystem> _matchSystem;
};

}

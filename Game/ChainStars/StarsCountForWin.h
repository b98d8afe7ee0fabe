#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class ILevelSelection;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
}

namespace Kestrane::Game::Runtime::inline ChainStars {

/// Counts the level's stars, up to three, and stores each new count for the level at once, won or not.
class StarsCountForWin final : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    /// Followed by the level's index.
    static constexpr const char* LevelStarKeyPrefix = "LevelStar_";

    static void Describe(Type<StarsCountForWin>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

    int StarsCount() const { return _starsCount; }
    void SetStarsCount(int starsCount) { _starsCount = starsCount; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChainStarsHandled(Vector3 position);

    int _maxStars = 3;
    int _starsCount = 0;
    /// A win in the middle of a chain selects the next level before the chain's star arrives.
    int _levelIndex = 0;

    Ref<MatchSystem> _matchSystem;
    Ref<ILevelSelection> _levelSelection;
};

/// Lights the win screen's stars that the level earned.
class StarCountWinPresenter final : public BaseBehaviour, public virtual IInjectable {
public:
    struct WinStarStruct {
        static void Describe(Type<WinStarStruct>& type);

        Ref<GameObject> doneStar;
    };

    static void Describe(Type<StarCountWinPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<WinStarStruct> _winStars;
    Ref<StarsCountForWin> _starsCountForWin;
};

}

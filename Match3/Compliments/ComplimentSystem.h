#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Matching {
class Match;
class MatchSystem;
}

namespace Kestrane::Match3::Runtime::inline Compliments {
class IComplimentItem;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Moves {
class MovesSystem;
}

namespace Kestrane::Match3::Runtime::inline Compliments {

/// Shows a compliment after a move that scores enough.
class ComplimentSystem final : public BaseBehaviour, public virtual IInjectable {
public:
    struct PresenterItem {
        static void Describe(Type<PresenterItem>& type);

        int Score() const { return _scoreToShow; }

        int _scoreToShow = 0;
        std::vector<Ref<IComplimentItem>> _presenters;
    };

    /// The compliments for each score, by ascending threshold.
    struct PresentersMap {
        static void Describe(Type<PresentersMap>& type);

        bool HasEnoughScore(int score) const;
        /// One of the templates of the highest threshold that the score reaches, at random.
        Ref<IComplimentItem> GetItem(int score) const;

        std::vector<PresenterItem> _presentersCollection;
    };

    static void Describe(Type<ComplimentSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoveSucceed();
    void OnMatchPerformed(const std::shared_ptr<Match>& match);
    Routine WaitForMatches();
    Routine Present();

    /// How long matches still count after a move that scored too little.
    float _complimentDelay = 1;
    float _nextComplimentDelay = 1;
    PresentersMap _presentersMap;

    Ref<Instantiator> _instantiator;
    Ref<MovesSystem> _movesSystem;
    Ref<GridSystem> _grid;
    Ref<MatchSystem> _matchSystem;

    RoutineHandle _waitingRoutine;
    int _score = 0;
    bool _countMatches = false;
    bool _isPresenting = false;
};

}

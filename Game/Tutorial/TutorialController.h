#pragma once

#include "Core/Core.h"
#include "Engine/Animation/AnimationCurve.h"

namespace Kestrane::Engine {
class SpriteRenderer;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ILevelSelection;
}

namespace Kestrane::Game::Runtime::inline Tutorial {

/// The two cells of a level's first move.
struct LevelCellsPositions {
    static void Describe(Type<LevelCellsPositions>& type);

    Vector2Int firstCell;
    Vector2Int secondCell;
};

/// Teaches the move of each of the first three levels until the player has made it once: the board darkens but for
/// two cells, only those take touches, and a hand slides from one to the other. A hit on either lets the board go.
class TutorialController final : public BaseBehaviour, public virtual IInjectable {
public:
    /// 0 none done, then 1, 2 or 3 once the tutorial of level 0, 1 or 2 is.
    static constexpr const char* LastTutorialCompletedKey = "LastTutorialCompleted";

    static void Describe(Type<TutorialController>& type);

    void InjectDependencies(DependencyContainer& container) override;
    /// A looping slide that takes no time would never let a frame end.
    void OnAfterDeserialize() override;

private:
    void OnEnable() override;
    void StartTutorial();
    Routine Appear();
    Routine MoveHand();
    void OnChipImpacted(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& impactType);
    void UnsubscribeChips();
    void SetHandAlpha(float alpha) const;
    void RecordTutorial() const;

    Ref<SpriteRenderer> _fadeScreenSpriteRenderer;
    Ref<Transform> _handPivot;
    Ref<SpriteRenderer> _handSpriteRenderer;
    float _moveTime = 3;
    bool _loop = true;
    AnimationCurve _handAlphaCurve;
    LevelCellsPositions _cellsForTutorialOnLevel0{{2, 3}, {3, 3}};
    LevelCellsPositions _cellsForTutorialOnLevel1{{2, 3}, {3, 3}};
    LevelCellsPositions _cellsForTutorialOnLevel2{{5, 3}, {3, 3}};
    Ref<GameObject> _fadeScreen;
    Ref<GameObject> _firstCellFadeMask;
    Ref<GameObject> _secondCellFadeMask;
    Vector3 _fadeMaskOffset{0, 0.2F, 0};

    Ref<GridSystem> _gridSystem;
    Ref<ILevelSelection> _levelSelection;

    Ref<CellComponent> _firstCell;
    Ref<CellComponent> _secondCell;
    std::vector<Ref<CellComponent>> _allCells;
    // The chips that the two cells held when the tutorial began.
    Ref<ChipComponent> _firstChip;
    Ref<ChipComponent> _secondChip;
    /// The level whose tutorial shows; what is recorded goes by it.
    int _tutorialLevel = -1;
    RoutineHandle _appearRoutine;
    RoutineHandle _handRoutine;
};

}

/*
 * Runs the guided first move on levels 0 to 2. OnEnable compares the selected level with the
 * progress stored in Preferences and picks the pair of cells; StartTutorial then blocks touches
 * elsewhere, listens to the two chips and starts Appear, which darkens the board and hands over to
 * MoveHand. The first impact on either chip undoes all of this and stores the progress. The grid
 * must be filled before the component is enabled, since cells and chips are read right there.
 */
#include "Game/Tutorial/TutorialController.h"

#include "Engine/Files/Preferences.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellTouchController.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Levels/ILevelSelection.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline Tutorial {

namespace {

/// The darkening's full opacity.
constexpr float FadeAlpha = 0.7803922F;
// Seconds. The delay and the darkening run one after the other, so the hand shows up about 2 s
// after the tutorial starts.
constexpr float AppearDelay = 1;
constexpr float AppearDuration = 1;

Vector3 PositionOf(const Ref<CellComponent>& cell) {
    return cell->GetTransform()->Position();
}

}

KESTRANE_TYPE(TutorialController);

void LevelCellsPositions::Describe(Type<LevelCellsPositions>& type) {
    type.Field("firstCell", &LevelCellsPositions::firstCell).Field("secondCell", &LevelCellsPositions::secondCell);
}

void TutorialController::Describe(Type<TutorialController>& type) {
    // The quoted names identify the fields, and they do not all follow the members: _handPivot
    // goes by "handPivot", while _fadeScreenSpriteRenderer keeps its underscore. Renaming a member
    // should leave its string alone.
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_fadeScreenSpriteRenderer", &TutorialController::_fadeScreenSpriteRenderer)
        .Field("handPivot", &TutorialController::_handPivot)
        .Field("handSpriteRenderer", &TutorialController::_handSpriteRenderer)
        .Field("moveTime", &TutorialController::_moveTime)
        .Field("loop", &TutorialController::_loop)
        .Field("handAlphaCurve", &TutorialController::_handAlphaCurve)
        .Field("CellsForTutorialOnLevel_0", &TutorialController::_cellsForTutorialOnLevel0)
        .Field("CellsForTutorialOnLevel_1", &TutorialController::_cellsForTutorialOnLevel1)
        .Field("CellsForTutorialOnLevel_2", &TutorialController::_cellsForTutorialOnLevel2)
        .Field("fadeScreen", &TutorialController::_fadeScreen)
        .Field("firstCellFadeMask", &TutorialController::_firstCellFadeMask)
        .Field("secondCellFadeMask", &TutorialController::_secondCellFadeMask)
        .Field("fadeMaskOffset", &TutorialController::_fadeMaskOffset);
}

void TutorialController::InjectDependencies(DependencyContainer& container) {
    _gridSystem = container.Resolve<GridSystem>();
    _levelSelection = container.Resolve<ILevelSelection>();
}

void TutorialController::OnAfterDeserialize() {
    // Written as a negated test so that NaN is refused along with zero and negative times. Without
    // looping such a time is accepted, because MoveHand then makes no step and simply ends.
    if (_loop && !(_moveTime > 0)) {
        throw ContentError(fmt::format("the hand of the tutorial '{}' must take some time to move, not {} s",
                                       GetGameObject()->Name(), _moveTime));
    }
}

void TutorialController::OnEnable() {
    const int lastCompleted = Services::Get<Preferences>().GetInt(LastTutorialCompletedKey, 0);
    if (lastCompleted > 2) {
        return;
    }
    // Hidden before the level is checked, so a level without a tutorial to run does not show the
    // hand either.
    _handPivot->GetGameObject()->SetActive(false);
    _allCells = _gridSystem->Cells();

    // The tutorial of level n runs while the key is at most n.
    const int level = _levelSelection->SelectedLevelIndex();
    const LevelCellsPositions* cells = nullptr;
    // Level 2 needs no test of the key, since a value above 2 has already returned. With the key
    // at 2, level 1 shows nothing while level 2 still runs; with the key at 0, each of the three
    // levels would run its own.
    if (level == 2) {
        cells = &_cellsForTutorialOnLevel2;
    } else if (level == 1 && lastCompleted <= 1) {
        cells = &_cellsForTutorialOnLevel1;
    } else if (level == 0 && lastCompleted <= 0) {
        cells = &_cellsForTutorialOnLevel0;
    } else {
        return;
    }
    _tutorialLevel = level;
    _firstCell = _gridSystem->GetCell(cells->firstCell);
    _secondCell = _gridSystem->GetCell(cells->secondCell);
    StartTutorial();
}

void TutorialController::StartTutorial() {
    for (const Ref<CellComponent>& cell : _allCells) {
        if (cell != _firstCell && cell != _secondCell) {
            cell->TouchController()->SetEnabled(false);
        }
    }
    // The chips are remembered here because a cell may hold another chip, or none, by the time the
    // handlers are removed. Both cells must hold a chip now, as each is used without a test.
    _firstChip = _firstCell->Chip();
    _secondChip = _secondCell->Chip();
    for (const Ref<ChipComponent>& chip : {_firstChip, _secondChip}) {
        chip->Impacted += {this, &TutorialController::OnChipImpacted};
    }

    // Made transparent before it is switched on, so the darkening starts from a clear board.
    _fadeScreenSpriteRenderer->SetColor(_fadeScreenSpriteRenderer->GetColor().WithAlpha(0));
    _fadeScreen->SetActive(true);
    _firstCellFadeMask->SetActive(true);
    _secondCellFadeMask->SetActive(true);
    _firstCellFadeMask->GetTransform()->SetPosition(PositionOf(_firstCell) + _fadeMaskOffset);
    _secondCellFadeMask->GetTransform()->SetPosition(PositionOf(_secondCell) + _fadeMaskOffset);
    _appearRoutine = StartRoutine(Appear());
}

Routine TutorialController::Appear() {
    co_await WaitForSeconds(AppearDelay);
    for (float elapsed = 0;; elapsed += FrameTime::DeltaTime()) {
        // Capped at 1, so a long last frame cannot overshoot: at 0.5 s the opacity is about 0.39,
        // and at 1.02 s it is exactly FadeAlpha. The loop ends only after that final value is set.
        const float ratio = std::min(elapsed, AppearDuration) / AppearDuration;
        _fadeScreenSpriteRenderer->SetColor(
            _fadeScreenSpriteRenderer->GetColor().WithAlpha(Math::Lerp(0.0F, FadeAlpha, ratio)));
        if (elapsed >= AppearDuration) {
            break;
        }
        co_await NextFrame();
    }
    _handPivot->GetGameObject()->SetActive(true);
    _handRoutine = StartRoutine(MoveHand());
}

Routine TutorialController::MoveHand() {
    do {
        for (float elapsed = 0; elapsed < _moveTime; elapsed += FrameTime::DeltaTime()) {
            // Stays below 1, because the loop stops once elapsed reaches _moveTime: with 3 s, 1.5
            // s puts the hand halfway. Positions are read anew each frame, and every pass starts
            // again at the first cell.
            const float ratio = elapsed / _moveTime;
            _handPivot->SetPosition(Math::Lerp(PositionOf(_firstCell), PositionOf(_secondCell), ratio));
            SetHandAlpha(_handAlphaCurve.Evaluate(ratio));
            co_await NextFrame();
        }
    } while (_loop);
}

void TutorialController::OnChipImpacted(Ref<ChipComponent> /*chip*/, const std::shared_ptr<ImpactType>& /*type*/) {
    // Both at once: the other chip may be hit later, even after a win has moved on to the next level.
    UnsubscribeChips();
    for (const Ref<CellComponent>& cell : _allCells) {
        if (cell) {
            cell->TouchController()->SetEnabled(true);
        }
    }
    _fadeScreen->SetActive(false);
    _firstCellFadeMask->SetActive(false);
    _secondCellFadeMask->SetActive(false);
    _handPivot->GetGameObject()->SetActive(false);
    // A hit during the darkening must not let the hand start after all.
    _appearRoutine.Stop();
    _handRoutine.Stop();
    RecordTutorial();
}

void TutorialController::UnsubscribeChips() {
    // The members are emptied before the loop runs, so a second call finds nothing to remove. A
    // chip that is gone by now is skipped.
    for (const Ref<ChipComponent>& chip : {std::exchange(_firstChip, {}), std::exchange(_secondChip, {})}) {
        if (chip) {
            chip->Impacted -= {this, &TutorialController::OnChipImpacted};
        }
    }
}

void TutorialController::SetHandAlpha(float alpha) const {
    _handSpriteRenderer->SetColor(_handSpriteRenderer->GetColor().WithAlpha(alpha));
}

void TutorialController::RecordTutorial() const {
    Preferences& preferences = Services::Get<Preferences>();
    const int lastCompleted = preferences.GetInt(LastTutorialCompletedKey, 0);
    // The stored value can only rise. Finishing level 1 with the key at 0 stores 2, which also
    // retires the tutorial of level 0; finishing level 0 with the key at 2 stores nothing. The
    // initial level of -1 matches no case.
    if ((_tutorialLevel == 0 && lastCompleted <= 0) || (_tutorialLevel == 1 && lastCompleted < 2) ||
        (_tutorialLevel == 2 && lastCompleted <= 2)) {
        preferences.SetInt(LastTutorialCompletedKey, _tutorialLevel + 1);
    }
}

}

/*
 * Shows a cell's gravity by switching on a sprite for the length of its Show animation and setting
 * a matching trigger on the chip's view. `PlayAnimation` starts both, and the animation's stop
 * event switches the sprite off again.
 */
#include "Match3/Cell/CellGravityPresenter.h"

#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"

namespace Kestrane::Match3::Runtime::inline Cell {

KESTRANE_TYPE(CellGravityPresenter);

void CellGravityPresenter::Describe(Type<CellGravityPresenter>& type) {
    type.Is<BaseBehaviour>()
        .Field("_cellPresenter", &CellGravityPresenter::_cellPresenter)
        .Field("_chipGravityDownTriggerName", &CellGravityPresenter::_chipGravityDownTriggerName)
        .Field("_chipGravityRightTriggerName", &CellGravityPresenter::_chipGravityRightTriggerName)
        .Field("_chipGravityUpTriggerName", &CellGravityPresenter::_chipGravityUpTriggerName)
        .Field("_chipGravityLeftTriggerName", &CellGravityPresenter::_chipGravityLeftTriggerName)
        .Method("PlayAnimation", &CellGravityPresenter::PlayAnimation);
}

void CellGravityPresenter::Awake() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    // The arrow stays hidden until `PlayAnimation` enables the renderer.
    _spriteRenderer->SetEnabled(false);
    _animation = GetComponent<SimpleAnimation>();
    _animation->AnimationStopped += {this, &CellGravityPresenter::OnAnimationStopped};
}

void CellGravityPresenter::PlayAnimation() {
    // Stopping a flash that is still running hides the arrow, so it comes first.
    _animation->Stop();
    _spriteRenderer->SetEnabled(true);
    _animation->Play(SimpleAnimationType::Show);

    const Ref<CellComponent> cell = _cellPresenter->Cell();
    const Ref<ChipComponent> chip = cell->Chip();
    // An empty slot, a chip that can't fall and a chip without a view all end up as null here, and
    // then the arrow flashes alone. With gravity Right and a chip that can fall, the view gets
    // `_chipGravityRightTriggerName`.
    const Ref<ChipPresenter> view = chip && chip->CanFall() ? chip->Presenter() : nullptr;
    if (const std::string* trigger = FindTrigger(cell->Gravity()); trigger && view) {
        view->SetTrigger(*trigger);
    }
}

void CellGravityPresenter::OnAnimationStopped(SimpleAnimationType animationType) {
    // Runs when the animation ends by itself as well as when `PlayAnimation` stops it. Other
    // animation types leave the renderer as it is.
    if (animationType == SimpleAnimationType::Show) {
        _spriteRenderer->SetEnabled(false);
    }
}

const std::string* CellGravityPresenter::FindTrigger(Direction gravity) const {
    switch (gravity) {
        case Direction::Up: return &_chipGravityUpTriggerName;
        case Direction::Down: return &_chipGravityDownTriggerName;
        case Direction::Left: return &_chipGravityLeftTriggerName;
        case Direction::Right: return &_chipGravityRightTriggerName;
        default: return nullptr;
    }
}

}

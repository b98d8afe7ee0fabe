/*
 * Plays show and hide animations on the registered views and tells the field's stabilization when
 * the board is busy or hidden. PlayAnimation starts a routine that counts the views' start and
 * finish callbacks until none is outstanding, then raises the finished event. A completed show
 * starts the gravity wave, and once a first wave has run, it repeats after the field has been
 * stable for the set delay. The animating and hidden flags change through SetFlag alone, which
 * raises the stability events.
 */
#include "Match3/Grid/GridAnimator.h"

#include "Core/GameControls/GameControlsMode.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Core/SimpleAnimations/SimpleAnimator.h"
#include "Engine/Animation/Animator.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellGravityPresenter.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/FieldStabilization/FieldStabilizationOrder.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Gravity/GravitySystem.h"
#include "Match3/Grid/GravityWavePlanner.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Levels/LevelBuilder.h"

namespace Kestrane::Match3::Runtime::inline Grid {

KESTRANE_TYPE(GridAnimator);

void GridAnimator::Describe(Type<GridAnimator>& type) {
    type.Is<BaseBehaviour, IFieldDestabilizer, IInjectable, IDisposable, IInitable>()
        .Field("_controlsMode", &GridAnimator::_controlsMode)
        .Field("_initTriggerName", &GridAnimator::_initTriggerName)
        .Field("_hiddenStateName", &GridAnimator::_hiddenStateName)
        .Field("_gravityAnimationDelay", &GridAnimator::_gravityAnimationDelay)
        .Field("_gravityAnimationDelta", &GridAnimator::_gravityAnimationDelta)
        .Field("_stabilizationOrder", &GridAnimator::_stabilizationOrder)
        .Method("PlayAnimation", &GridAnimator::PlayAnimation)
        .Method("StopAnimation", &GridAnimator::StopAnimation);
}

void GridAnimator::InjectDependencies(DependencyContainer& container) {
    _gridSystem = container.Resolve<GridSystem>();
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
    _levelBuilder = container.Resolve<LevelBuilder>();
    _gravitySystem = container.Resolve<GravitySystem>();
}

void GridAnimator::Init() {
    _fieldStabilizationSystem->AddDestabilizer(this);
    // The grid counts as hidden until a show has run to its end. The change raises Destabilized
    // with this destabilizer already added.
    SetFlag(_isGridHidden, true);
    _fieldStabilizationSystem->AddStabilizationHandler({this, &GridAnimator::RequestGravityWave}, _stabilizationOrder);
}

void GridAnimator::Dispose() {
    StopAnimation();
    // StopAnimation leaves the controls mode enabled, so it has to be given back separately.
    ReleaseControlsMode();
    _gravityWave.Stop();
    _gravityWaveRepeat.Stop();
    if (_fieldStabilizationSystem) {
        _fieldStabilizationSystem->RemoveStabilizationHandler({this, &GridAnimator::RequestGravityWave});
        _fieldStabilizationSystem->RemoveDestabilizer(this);
    }
    _animatees.clear();
    _positionFixedAnimatees.Clear();
}

void GridAnimator::OnEnable() {
    StartRoutine(SetUp());
}

Routine GridAnimator::SetUp() {
    // By then the views have started and registered.
    co_await EndOfFrame();
    _gravityWaveSteps = GravityWavePlanner::Plan(*_gridSystem, *_gravitySystem);
    for (const auto& animatee : AllAnimatees()) {
        if (animatee) {
            animatee->SetupGridAnimatee();
        }
    }
}

void GridAnimator::Register(Ref<IGridAnimatee> animatee) {
    if (Enlist(_animatees, animatee) && _isAnimating) {
        animatee->PlayGridAnimation(_currentAnimation, {}, {});
    }
}

void GridAnimator::Register(Vector2Int gridPos, Ref<IGridAnimatee> animatee) {
    // The check comes before the map is indexed, so a position outside the board gets no list.
    if (!_gridSystem->IsInBounds(gridPos)) {
        throw ArgumentOutOfRangeError("gridPos", "Position out of grid");
    }
    if (Enlist(_positionFixedAnimatees[gridPos], animatee) && _isAnimating) {
        Log::Info("Registering IGridAnimatee while animation is ongoing", this);
        animatee->PlayGridAnimation(_currentAnimation, {}, {});
    }
}

bool GridAnimator::Unregister(Ref<IGridAnimatee> animatee) {
    return std::erase(_animatees, animatee) > 0;
}

bool GridAnimator::Unregister(Vector2Int gridPos, Ref<IGridAnimatee> animatee) {
    Animatees* animatees = _positionFixedAnimatees.Find(gridPos);
    return animatees && std::erase(*animatees, animatee) > 0;
}

bool GridAnimator::Enlist(Animatees& animatees, const Ref<IGridAnimatee>& animatee) {
    // A duplicate is refused with false, which also keeps Register from playing it a second time.
    if (std::ranges::find(animatees, animatee) != animatees.end()) {
        Log::Warning("Multiple IGridAnimatee registering in GridAnimator");
        return false;
    }
    // Dead references must go before the search below, which asks each entry for its priority.
    std::erase_if(animatees, [](const Ref<IGridAnimatee>& present) { return !present; });
    const auto priorityOf = [](const Ref<IGridAnimatee>& present) { return present->GetPriority(); };
    // The list stays in ascending priority, with a newcomer behind its equals: a third view of
    // priority 3 goes after the other two. A view's priority must not change while it is listed,
    // or the search loses its footing.
    animatees.insert(std::ranges::upper_bound(animatees, animatee->GetPriority(), {}, priorityOf), animatee);
    return true;
}

// Returns a copy, so callers can go on looping while a view registers or unregisters itself during
// a call.
GridAnimator::Animatees GridAnimator::AllAnimatees() const {
    Animatees all = _animatees;
    for (const auto& [position, animatees] : _positionFixedAnimatees) {
        all.insert(all.end(), animatees.begin(), animatees.end());
    }
    return all;
}

Routine GridAnimator::InitGrid() {
    const Ref<Animator> animator = _levelBuilder->GetComponent<Animator>();
    animator->SetTrigger(_initTriggerName);
    while (animator->CurrentStateName() != _hiddenStateName) {
        co_await NextFrame();
    }
}

void GridAnimator::PlayAnimation(SimpleAnimationType animationType) {
    // An animation under way is cut short without raising AnimationFinished.
    StopAnimation();
    _animation = StartRoutine(Animate(animationType));
    _simpleAnimator = _levelBuilder->GetComponent<SimpleAnimator>();
    if (_simpleAnimator) {
        _simpleAnimator->Play(animationType);
    }
}

void GridAnimator::StopAnimation() {
    // Until the frame after PlayAnimation, the routine exists while the flag is still false, so
    // both are tested.
    if (!_animation && !_isAnimating) {
        return;
    }
    std::exchange(_animation, {}).Stop();
    // The hidden flag stays as it was, so a first show that is stopped midway leaves the grid
    // hidden and unstable.
    SetFlag(_isAnimating, false);
    for (const auto& animatee : AllAnimatees()) {
        if (animatee) {
            animatee->StopAllAnimations();
        }
    }
    if (const Ref<SimpleAnimation> animation = _levelBuilder->GetComponent<SimpleAnimation>()) {
        animation->Stop();
    }
}

bool GridAnimator::IsGridAnimationPlaying() const {
    return _simpleAnimator && _simpleAnimator->IsPlaying();
}

Routine GridAnimator::Animate(SimpleAnimationType animationType) {
    // An animation that was stopped may have left its mode enabled; it is released before another
    // handle takes its place.
    ReleaseControlsMode();
    if (_controlsMode) {
        _modeDisposeHandle = _gameControlsSystem->EnableMode(_controlsMode);
    }
    co_await NextFrame();

    SetFlag(_isAnimating, true);
    _currentAnimation = animationType;
    AnimationStarting.Raise(animationType);

    // Shared, since a view may call back after this routine has been stopped.
    const auto playing = std::make_shared<int>(0);
    const Action<> onStart = [playing] { ++*playing; };
    const Action<> onFinish = [playing] { --*playing; };
    const auto play = [&](const Animatees& animatees) {
        // Loops over a copy, since a view may change the list while it is being played.
        for (const auto& animatee : Animatees(animatees)) {
            if (animatee) {
                animatee->PlayGridAnimation(animationType, onStart, onFinish);
            }
        }
    };
    play(_animatees);
    // Follows the order of the grid's cells, so a view registered at a position without a cell is
    // passed over.
    for (const auto& cell : _gridSystem->Cells()) {
        if (const Animatees* animatees = _positionFixedAnimatees.Find(cell->GridPosition())) {
            play(*animatees);
        }
    }
    // At least one frame passes even if nothing was counted. When no other view is playing, a view
    // has to call start before the first check to be waited for.
    do {
        co_await NextFrame();
    } while (*playing > 0);

    // A listener may start the next animation.
    _animation = {};
    SetFlag(_isAnimating, false);
    ReleaseControlsMode();
    SetFlag(_isGridHidden, animationType == SimpleAnimationType::Hide);
    AnimationFinished.Raise(animationType);
    if (animationType == SimpleAnimationType::Show) {
        StartGravityWave();
    }
}

// Raises an event for each changed flag, not for each change of stability. When a show from hidden
// ends, the animating flag falls first and raises Destabilized, as the grid is still hidden; the
// hidden flag then falls and raises Stabilized.
void GridAnimator::SetFlag(bool& flag, bool value) {
    if (std::exchange(flag, value) != value) {
        (IsStable() ? Stabilized : Destabilized).Raise();
    }
}

void GridAnimator::ReleaseControlsMode() {
    // The handle is taken out before it is disposed of, so a repeated call finds nothing to
    // release.
    if (const auto handle = std::exchange(_modeDisposeHandle, nullptr)) {
        handle->Dispose();
    }
}

void GridAnimator::StartGravityWave() {
    if (!_gravityWaveSteps.empty()) {
        // A pending repeat is dropped, or it could restart the new wave partway through.
        _gravityWaveRepeat.Stop();
        _gravityWave.Stop();
        _gravityWave = StartRoutine(PlayGravityWave());
    }
}

Routine GridAnimator::PlayGravityWave() {
    // By index: the steps may be planned afresh while the wave waits.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t step = 0; step < _gravityWaveSteps.size(); ++step) {
        for (const auto& cell : _gravityWaveSteps[step]) {
            const Ref<CellPresenter> view = cell ? cell->Presenter() : nullptr;
            const Ref<CellGravityPresenter> arrow = view ? view->GravityPresenter() : nullptr;
            if (arrow && arrow->IsActiveAndEnabled()) {
                arrow->PlayAnimation();
            }
        }
        // The wait follows the last step as well. At the default delta of 0.05, 20 steps take
        // about a second.
        co_await WaitForSeconds(_gravityAnimationDelta);
    }
    // Until a wave has run to its end, RequestGravityWave ignores stabilizations, so the first
    // wave comes from a show.
    _playedInitialAnimation = true;
    // If the field is already stable, no stabilization may follow to request the repeat, so it is
    // requested here.
    if (_fieldStabilizationSystem->IsFieldStable()) {
        RequestGravityWave();
    }
}

void GridAnimator::RequestGravityWave() {
    if (_playedInitialAnimation && GetGameObject()->IsActiveInHierarchy()) {
        // A new request replaces the pending one, so the delay counts from the latest.
        _gravityWaveRepeat.Stop();
        _gravityWaveRepeat = StartRoutine(RepeatGravityWave());
    }
}

Routine GridAnimator::RepeatGravityWave() {
    const double due = FrameTime::Time() + _gravityAnimationDelay;
    // With the default delay of 10, a request at time 25 is due at 35. Losing stability ends the
    // wait early, and the next stabilization makes a new request.
    co_await WaitUntil([&] { return !_fieldStabilizationSystem->IsFieldStable() || FrameTime::Time() >= due; });
    // The wait ends for either reason, so stability decides whether the wave plays.
    if (_fieldStabilizationSystem->IsFieldStable()) {
        StartGravityWave();
    }
}

}

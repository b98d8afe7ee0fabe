/*
 * Clones a template, launches the copies one after another and counts their arrivals. Play sets
 * the count of outstanding arrivals and starts the launch routine, which creates the copies
 * inactive and then sends them off at an interval. Each copy reports back through its sequence's
 * Finished event, and the arrival that brings the count to zero ends the motion. That count
 * decides whether the group is playing, while the list of copies serves to clean up those that
 * have not arrived.
 */
#include "Core/Movement/GroupMotionAnimator.h"

#include "Core/Canvases/RectTransformData.h"
#include "Core/Inventory/CountedItem.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Camera.h"

namespace Kestrane::Core::Runtime::inline Movement {

namespace {

// A point with no canvas above it matches neither mode, so Launch treats it as an ordinary world
// position.
bool IsOnCanvas(const Transform& point, RenderMode mode) {
    const Ref<Canvas> canvas = point.GetComponentInParent<Canvas>();
    return canvas && canvas->GetRenderMode() == mode;
}

}

KESTRANE_TYPE(GroupMotionAnimator);

void GroupMotionAnimator::Describe(Type<GroupMotionAnimator>& type) {
    using Self = GroupMotionAnimator;
    type.Is<BaseBehaviour, IInjectable, IDisposable>()
        .Field("_elementTemplate", &Self::_elementTemplate)
        .Field("_elementsAmount", &Self::_elementsAmount)
        .Field("_maxElementsEmount", &Self::_maxElementsEmount)
        .Field("_elemetLaunchInterval", &Self::_elemetLaunchInterval)
        .Field("_startPoint", &Self::_startPoint)
        .Field("_finishPoint", &Self::_finishPoint)
        .Field("_isScaleApplied", &Self::_isScaleApplied)
        .Field("_fillInParent", &Self::_fillInParent)
        .Field("_useCurrentPosition", &Self::_useCurrentPosition)
        .Field("_elementsParent", &Self::_elementsParent)
        .Field("_setElementsSiblingIndex", &Self::_setElementsSiblingIndex)
        .Field("_startLaunch", &Self::_startLaunch)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop)
        .Method("SetElementsAmount", &Self::SetElementsAmount)
        .Method("SetElementsParent", &Self::SetElementsParent)
        .Method("SetStartPoint", &Self::SetStartPoint)
        .Method("SetFinishPoint", &Self::SetFinishPoint);
}

void GroupMotionAnimator::SetElementsAmount(int amount) {
    // With a maximum of 20, a request for 0 gives 1 and a request for 50 gives 20.
    _elementsAmount = Math::Clamp(amount, 1, _maxElementsEmount);
}

void GroupMotionAnimator::Play() {
    // Read afresh on each play, as the scale that OnMovementUpdated blends from.
    _initialScale = _elementTemplate->GetTransform()->LocalScale();
    _movingElementsCount = _elementsAmount;
    // The old routine has to end first, since it still holds the waiting copies that are discarded
    // below.
    _launchRoutine.Stop();
    // Copies that wait for their launch are not moving, so they go, as do references to destroyed
    // ones. Those in flight stay listed and keep their handlers.
    std::erase_if(_movementSequences, [this](const Ref<MovementSequence>& element) {
        const bool isFlying = element && element->IsMoving();
        if (!isFlying) {
            Discard(element);
        }
        return !isFlying;
    });
    const bool isLaunching = IsActiveAndEnabled();
    if (isLaunching) {
        _launchRoutine = StartRoutine(LaunchAll());
    }
    // The authored amount is not clamped as the setter's is. With 0 or less the count is not
    // positive, and no event is raised.
    if (IsPlaying()) {
        MotionStarted.Raise();
        // An idle animator launches nothing, so no arrival would ever finish the motion: it finishes now.
        if (!isLaunching) {
            _movingElementsCount = 0;
            MotionFinished.Raise();
        }
    }
}

void GroupMotionAnimator::Stop() {
    _launchRoutine.Stop();
    // The member is emptied before the loop, so a handler that erases from it during a disposal
    // cannot disturb the iteration.
    for (const Ref<MovementSequence>& element : std::exchange(_movementSequences, {})) {
        Discard(element);
    }
    // The count is zero before the event goes out: listeners already see the group as not playing,
    // and a second Stop, such as Dispose after OnDisable, raises nothing.
    if (std::exchange(_movingElementsCount, 0) > 0) {
        MotionStopped.Raise();
    }
}

void GroupMotionAnimator::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void GroupMotionAnimator::OnAfterDeserialize() {
    // Keeps the range in SetElementsAmount valid, whose lower bound is 1.
    _maxElementsEmount = Math::Clamp(_maxElementsEmount, 1, Tweens::MaxCount);
}

void GroupMotionAnimator::OnMovementFinished(MovementSequence& sequence) {
    sequence.Finished -= {this, &GroupMotionAnimator::OnMovementFinished};
    sequence.Updated -= {this, &GroupMotionAnimator::OnMovementUpdated};
    std::erase(_movementSequences, Ref(&sequence));
    // Counted before the event, so listeners see this arrival included: with 5 elements, the first
    // leaves 4 and ReachedElementsCount gives 1.
    --_movingElementsCount;
    AnElementReached.Raise();
    // Checked after the listeners have run. If one of them calls Play on an active animator, the
    // count is positive again and the old motion is not reported as finished.
    if (!IsPlaying()) {
        MotionFinished.Raise();
    }
}

Routine GroupMotionAnimator::LaunchAll() {
    // The loop below needs its own list, because arrivals erase from _movementSequences while the
    // routine waits between launches.
    std::vector<Ref<MovementSequence>> elements;
    for (int index = 0; index < _elementsAmount; ++index) {
        elements.push_back(_instantiator->Instantiate(_elementTemplate, _elementsParent));
        elements.back()->GetGameObject()->SetActive(false);
        // Listed before it is launched, so that Stop and Play can also discard copies still
        // waiting.
        _movementSequences.push_back(elements.back());
    }
    for (const Ref<MovementSequence>& element : elements) {
        // A copy may be destroyed during the wait. The remaining launches are then dropped, and
        // AllMotionStarted is not raised.
        if (!element) {
            co_return;
        }
        Launch(*element);
        // The wait also follows the last copy: 5 copies at 0.1 seconds leave at about 0 to 0.4,
        // and AllMotionStarted comes at about 0.5.
        co_await WaitForSeconds(_elemetLaunchInterval);
    }
    AllMotionStarted.Raise();
}

void GroupMotionAnimator::Launch(MovementSequence& element) {
    element.GetGameObject()->SetActive(true);
    _startLaunch.Raise();

    const Ref<RectTransform> rect = element.GetComponent<RectTransform>();
    if (const Ref<RectTransform> templateRect = _elementTemplate->GetComponent<RectTransform>(); rect && templateRect) {
        RectTransformData::Of(*templateRect).ApplyToTransform(*rect);
        // Replaces the anchors just copied from the template: 0 to 1 stretches the copy over its
        // parent, 0.5 for both pins it to the centre.
        rect->SetAnchors(Vector2(_fillInParent ? 0 : 0.5F), Vector2(_fillInParent ? 1 : 0.5F));
    }
    element.GetTransform()->SetSiblingIndex(
        _setElementsSiblingIndex == ElementsSiblingIndex::First ? 0 : std::numeric_limits<int>::max());
    // Must precede Move, which can raise Finished before it returns when the copy is already at
    // its target.
    element.Finished += {this, &GroupMotionAnimator::OnMovementFinished};
    element.Updated += {this, &GroupMotionAnimator::OnMovementUpdated};

    const Vector3 start = (_useCurrentPosition ? _elementTemplate->GetTransform() : StartPoint())->Position();
    if (IsOnCanvas(*StartPoint(), RenderMode::Overlay) && IsOnCanvas(*FinishPoint(), RenderMode::Camera)) {
        const Ref<Canvas> canvas = _elementTemplate->GetComponentInParent<Canvas>();
        // The start is needed in screen coordinates here. Without a canvas above the template, its
        // x and y are taken as such already.
        const Vector2 onScreen = canvas ? canvas->WorldToScreenPoint(start) : Vector2(start);
        element.Move(Camera::Main()->ScreenToWorldPoint({onScreen, 0}), FinishPoint()->Position(), true);
    } else {
        element.Move(start, FinishPoint()->Position(), true);
        ElementLaunched.Raise();
    }
}

void GroupMotionAnimator::OnMovementUpdated(MovementSequence& sequence, float ratio) {
    if (_isScaleApplied) {
        // Blends from the template's scale to the finish point's: from 1 to 3, half way gives 2.
        sequence.GetTransform()->SetLocalScale(Math::Lerp(_initialScale, FinishPoint()->LocalScale(), ratio));
    }
}

// Accepts empty references. Stopping raises no Finished, so a discarded copy is not counted as an
// arrival.
void GroupMotionAnimator::Discard(const Ref<MovementSequence>& element) const {
    if (element) {
        element->Stop();
        element->SetEnabled(false);
        _instantiator->DisposeGameObject(element->GetGameObject());
    }
}

KESTRANE_TYPE(CountedItemGroupMotionAnimator);

void CountedItemGroupMotionAnimator::Describe(Type<CountedItemGroupMotionAnimator>& type) {
    type.Is<GroupMotionAnimator>()
        .Field("_item", &CountedItemGroupMotionAnimator::_item)
        .Method("SetCountedItemAmount", &CountedItemGroupMotionAnimator::SetCountedItemAmount);
}

void CountedItemGroupMotionAnimator::SetCountedItemAmount(int amount) {
    _initialAmount = _rewardsLeftToReceive = amount;
}

// The base runs first, so for the last element MotionFinished is raised before
// AnCountedItemElementReached.
void CountedItemGroupMotionAnimator::OnMovementFinished(MovementSequence& sequence) {
    GroupMotionAnimator::OnMovementFinished(sequence);
    AnCountedItemElementReached.Raise(*this);
}

}

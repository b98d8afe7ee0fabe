#pragma once

#include "Core/Movement/MovementSequence.h"

namespace Kestrane::Core::Runtime::inline Inventory {
class CountedItem;
}

namespace Kestrane::Core::Runtime::inline Movement {

enum class ElementsSiblingIndex { Last, First };

/// Flies copies of one element from a start point to a finish point, one after another.
class GroupMotionAnimator : public BaseBehaviour, public virtual IInjectable, public virtual IDisposable {
public:
    static void Describe(Type<GroupMotionAnimator>& type);

    Ref<MovementSequence> ElementTemplate() const { return _elementTemplate; }
    int ElementsAmount() const { return _elementsAmount; }
    /// At least one, and at most the authored maximum.
    void SetElementsAmount(int amount);
    float Interval() const { return _elemetLaunchInterval; }
    /// Its own object, unless set.
    Ref<Transform> StartPoint() const { return _startPoint ? _startPoint : GetTransform(); }
    void SetStartPoint(Ref<Transform> point) { _startPoint = point; }
    Ref<Transform> FinishPoint() const { return _finishPoint ? _finishPoint : GetTransform(); }
    void SetFinishPoint(Ref<Transform> point) { _finishPoint = point; }
    void SetElementsParent(Ref<Transform> parent) { _elementsParent = parent; }

    bool IsPlaying() const { return _movingElementsCount > 0; }
    int ReachedElementsCount() const { return _elementsAmount - _movingElementsCount; }

    /// Copies of an earlier play that are still flying count towards this one. While the animator is inactive
    /// or disabled, the motion starts and finishes at once.
    void Play();
    /// Removes every copy. The motion does not count as finished.
    void Stop();

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override { Stop(); }
    void OnAfterDeserialize() override;

    Event<> MotionStarted;
    Event<> ElementLaunched;
    Event<> AllMotionStarted;
    Event<> AnElementReached;
    Event<> MotionFinished;
    /// `Stop` has cut a motion short.
    Event<> MotionStopped;

protected:
    virtual void OnMovementFinished(MovementSequence& sequence);

private:
    void OnDisable() override { Stop(); }
    Routine LaunchAll();
    void Launch(MovementSequence& element);
    void OnMovementUpdated(MovementSequence& sequence, float ratio);
    void Discard(const Ref<MovementSequence>& element) const;

    Ref<MovementSequence> _elementTemplate;
    int _elementsAmount = 1;
    int _maxElementsEmount = Tweens::MaxCount;
    float _elemetLaunchInterval = 0;
    Ref<Transform> _startPoint;
    Ref<Transform> _finishPoint;
    bool _isScaleApplied = false;
    bool _fillInParent = true;
    bool _useCurrentPosition = false;
    Ref<Transform> _elementsParent;
    ElementsSiblingIndex _setElementsSiblingIndex = ElementsSiblingIndex::Last;
    CallList<> _startLaunch;

    Ref<Instantiator> _instantiator;
    std::vector<Ref<MovementSequence>> _movementSequences;
    RoutineHandle _launchRoutine;
    int _movingElementsCount = 0;
    Vector3 _initialScale;
};

/// A group motion that stands for an amount of an item.
class CountedItemGroupMotionAnimator final : public GroupMotionAnimator {
public:
    static void Describe(Type<CountedItemGroupMotionAnimator>& type);

    const std::shared_ptr<CountedItem>& Item() const { return _item; }
    int InitialAmount() const { return _initialAmount; }
    /// The listeners of `AnCountedItemElementReached` count it down.
    int RewardsLeftToReceive() const { return _rewardsLeftToReceive; }
    void SetRewardsLeftToReceive(int amount) { _rewardsLeftToReceive = amount; }
    void SetCountedItemAmount(int amount);

    Event<CountedItemGroupMotionAnimator&> AnCountedItemElementReached;

private:
    void OnMovementFinished(MovementSequence& sequence) override;

    std::shared_ptr<CountedItem> _item;
    int _initialAmount = 0;
    int _rewardsLeftToReceive = 0;
};

}

/*
 * Declares the view object that ties a chip to its animator, renderer and effects. Callers drive
 * it through the public triggers and listen to its events, while the chip reaches it as an impact
 * controller. Registered strings select the animator's parameters, states and events, and the
 * handles at the end of the class record which impact or cell release is pending. Two flags, one
 * for the released cell and one for the disposed view, control when the object may go.
 */
#pragma once

#include "Core/Core.h"
#include "Engine/Rendering/Renderer.h"
#include "Match3/Chip/ChipMovementType.h"
#include "Match3/Chip/IImpactController.h"
#include "Match3/Directions/Direction.h"

namespace Kestrane::Engine {
class SpriteRenderer;
}

namespace Kestrane::Core::Runtime::inline Invocation {
class DeferredInvocation;
}

namespace Kestrane::Core::Runtime::inline Notifiers {
class DisposeNotifier;
}

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactPriority;
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

class ChipAnimatorController;
class ChipFallingPresenter;
class ViewParentSettingsProvider;

/// The root of what the player sees of a chip. It plays the chip's consumption, frees the cell when the animation
/// says so, and goes on alone until that animation has ended.
class ChipPresenter final : public BaseBehaviour,
                            public virtual IInjectable,
                            public virtual IInitable,
                            public virtual IDisposable,
                            public virtual IImpactController {
public:
    using PresentingChipChangedDelegate = Action<Ref<ChipComponent>, Ref<ChipComponent>>;
    using AppearingDelegate = Action<bool>;

    static void Describe(Type<ChipPresenter>& type);

    /// The new chip, then the previous one.
    Event<Ref<ChipComponent>, Ref<ChipComponent>> PresentingChipChanged;
    // Carries the forced argument of Appear.
    Event<bool> Appearing;
    // Raised on every OnTapped, with or without a ping animation; the chip may be null.
    Event<Ref<ChipComponent>> Tapped;
    Event<Ref<ChipComponent>> LongTapped;
    Event<Ref<ChipComponent>> DoubleTapped;
    /// Locking the handle delays the disposal.
    Event<const InvocationHandle&> ViewDestroying;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    Ref<ChipComponent> Chip() const { return _chip; }
    // Null detaches the view. Handlers move from the old chip to the new one before the change is
    // announced.
    void SetChip(Ref<ChipComponent> chip);
    /// (0, 0) outside a cell.
    Vector2Int GridPosition() const;
    Color ChipColor() const { return _chipColor; }
    // Only stores the colour. Init passes it to the shadow, so a change made after that needs
    // SetShadowColor as well.
    void SetChipColor(Color color) { _chipColor = color; }
    Ref<Renderer> SingleRenderer() const { return _singleRenderer; }
    Ref<ChipAnimatorController> GetChipAnimatorController() const { return _animatorController; }
    Ref<DisposeNotifier> GetDisposeNotifier() const { return _disposeNotifier; }
    // Looked up in Init, so null until then, and also when the object has no such component.
    Ref<ChipFallingPresenter> FallingPresenter() const { return _fallingPresenter; }
    Ref<ViewParentSettingsProvider> GetViewParentSettingsProvider() const;

    // These act only on a running animator, and return whether they did.
    bool SetTrigger(const std::string& triggerName);
    bool SetBool(const std::string& name, bool value);
    bool SetFloat(const std::string& name, float value);
    bool SetInteger(const std::string& name, int value);
    bool SetAnimationNormalizedTime(float time);
    // Writes the direction's offset to two float parameters; true only if both were written.
    bool SetAnimationDirection(Direction direction);

    // A view without an animator ignores these.
    void AddAnimationStateEnterHandler(const std::string& stateName, const Action<>& handler);
    void RemoveAnimationStateEnterHandler(const std::string& stateName, const Action<>& handler);
    void AddAnimationStateExitHandler(const std::string& stateName, const Action<>& handler);
    void RemoveAnimationStateExitHandler(const std::string& stateName, const Action<>& handler);
    void AddAnimationEventHandler(const std::string& eventName, const Action<>& handler);
    void RemoveAnimationEventHandler(const std::string& eventName, const Action<>& handler);
    void SetAnimatorEnabled(bool isEnabled);

    /// Also stops the animator.
    void SetMaterial(const std::shared_ptr<Material>& material);
    /// Only starts the animator again.
    void ResetMaterial() { SetAnimatorEnabled(true); }
    void SetShadowColor(Color color);
    void ResetPosition();
    /// Draws the chip's cell on another layer until the result is disposed. Null outside a cell.
    std::shared_ptr<IDisposable> PushSorting(int sortingLayerId, int sortingOrder);

    void OnTapped();
    void OnLongTapped() { LongTapped.Raise(_chip); }
    void OnDoubleTapped() { DoubleTapped.Raise(_chip); }
    void UpdateHealth(int health);
    void SetEnabledImpactAnim(bool isEnabled);
    // Clears the finish trigger; pair it with FinishMoving, which sets it.
    void StartMoving();
    void FinishMoving() { SetTrigger(_movingFinishedTrigger); }
    void Appear(bool forced);

    std::shared_ptr<ImpactPriority> GetPriority() const override { return _impactPriority; }
    // Locks the handle for as long as the impact animation plays, and leaves isModal unchanged.
    void OnImpact(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& impactType,
                  const InvocationHandle& impactEndHandle, bool& isModal) override;
    // Ends the chip impact only; a container impact keeps its lock.
    void Cancel() override { FinishImpact(); }
    void ForceDestroy() override {}
    // Like OnImpact, but with its own trigger and lock, so the two kinds of impact can end
    // separately.
    void OnContainerImpacting(const InvocationHandle& impactEndHandle);
    void FinishContainerImpact();
    // Gives back both locks, for cases where the animation's exit can't be waited for.
    void FinishAllImpacts();
    void DestroyView();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    bool IsAnimatorRunning() const;
    void SubscribeToChip();
    void UnsubscribeFromChip();
    void OnChipMoving(ChipMovementType type, const InvocationHandle& handle, bool isSwapped);
    void OnChipCellChanged(Ref<ChipComponent> chip, Ref<CellComponent> previousCell);
    void OnContainerCellChanged(Ref<CellComponent> cell, Ref<CellComponent> previousCell);
    void OnViewDetached(Ref<ChipComponent> chip, Ref<ChipPresenter> view);
    void UpdateLockedState();

    void FinishImpact();
    void CreateConsumptionEffect();
    // Called by an animation event, not by the chip. Starts the release that OnCellReleased
    // completes.
    void ReleaseCell();
    void OnCellReleased();
    void OnConsumptionEnded();
    // Polls _isCellReleased, then disposes the view.
    Routine DisposeOnceReleased();
    // Works once per object; later calls return at _isViewDisposed.
    void DisposeView();
    void CheckDisposeOnSceneDeactivate();

    // Part of the view and switched on when needed; takes precedence over _consumptionEffect,
    // which is instantiated.
    Ref<GameObject> _installedConsumptionEffect;
    Ref<GameObject> _consumptionEffect;
    Ref<GameObject> _installedImpactEffect;
    Ref<GameObject> _impactEffect;
    std::string _impactTrigger = "OnImpact";
    std::string _impactAnimatorState = "Impact";
    // While empty, a tap plays nothing but is still raised as an event.
    std::string _pingTrigger = "OnPing";
    std::string _consumptionAnimatorState = "Consuming";
    std::string _lockedParameter = "IsLocked";
    std::string _healthParameter = "Health";
    std::string _consumptionEffectEvent = "ConsumptionEffect";
    std::string _consumptionReleaseCellEvent = "ConsumptionReleaseCell";
    std::string _animationDirectionXParameter = "AnimationDirectionX";
    std::string _animationDirectionYParameter = "AnimationDirectionY";
    std::string _appearingTrigger = "OnAppear";
    /// A bool parameter.
    std::string _isImpactAnimEnabledTrigger = "IsImpactAnimEnabled";
    std::string _movingFinishedTrigger = "MovingFinished";
    // While empty, OnContainerImpacting returns without taking a lock.
    std::string _containerImpactTrigger;
    std::string _containerImpactAnimatorState;
    Ref<ChipAnimatorController> _animatorController;
    // If not assigned, Awake takes one from the object or its children.
    Ref<Renderer> _singleRenderer;
    SortingLayer _consumeSortingLayer = SortingLayer::Default;
    std::shared_ptr<ImpactPriority> _impactPriority;
    Color _chipColor = Color::Clear();
    Ref<SpriteRenderer> _shadowSpriteRenderer;

    Ref<Instantiator> _instantiator;
    Ref<DisposeNotifier> _disposeNotifier;
    Ref<ChipFallingPresenter> _fallingPresenter;

    Ref<ChipComponent> _chip;
    // Holds back the locked and health parameters until Start has run.
    bool _isStarted = false;
    // True while the handlers are on _chip. SetChip and OnEnable may both subscribe, and this
    // keeps the handlers from being added twice.
    bool _isSubscribedToChip = false;
    // False from the start of a release until its last lock is gone.
    bool _isCellReleased = false;
    bool _isViewDisposed = false;
    // Created in Awake, so ReleaseCell must not run before that.
    std::shared_ptr<DeferredInvocation> _releaseInvocation;
    // Undoes the sorting pushed on the cell during consumption; kept here because the chip, and
    // with it the way to the cell, is dropped right after.
    std::shared_ptr<IDisposable> _consumeSortingLayerDisposable;
    // Non-null while this view delays the end of an impact.
    InvocationHandle _impactEndHandle;
    InvocationHandle _containerImpactEndHandle;
    // Non-null only while a release is in progress; FinishImpact uses it to make that release
    // wait.
    InvocationHandle _cellReleaseHandle;
};

}

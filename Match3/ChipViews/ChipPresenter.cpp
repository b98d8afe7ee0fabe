/*
 * Runs the visible side of a chip: forwards commands to the animator, holds impacts open while
 * their animations play, and takes the view from consumption to disposal. SetChip binds the view
 * to a chip, and enabling or disabling the component adds or removes the subscriptions. During
 * consumption an animation event calls ReleaseCell, which detaches the chip and starts a deferred
 * release; the exit of the consumption state then waits for OnCellReleased before the view is
 * disposed. Locks on invocation handles carry this order, so a lock taken here has to be given
 * back on animation exit, cancel or disposal.
 */
#include "Match3/ChipViews/ChipPresenter.h"

#include "Core/Invocation/DeferredInvocation.h"
#include "Core/Notifiers/DisposeNotifier.h"
#include "Core/SceneLoading/SceneRoot.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipAnimatorController.h"
#include "Match3/ChipViews/ChipAudioController.h"
#include "Match3/ChipViews/ChipFallingPresenter.h"
#include "Match3/ChipViews/ViewParentController.h"
#include "Match3/Impacting/ImpactPriority.h"
#include "Match3/Impacting/ImpactType.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

namespace {

// Empties the field before unlocking. Unlock may run listeners that come back into this view, and
// they then find null, so the same lock is not given back twice. An empty handle is ignored.
void ReleaseImpactLock(InvocationHandle& handle) {
    if (const InvocationHandle held = std::exchange(handle, nullptr)) {
        held->Unlock();
    }
}

}

KESTRANE_TYPE(ChipPresenter);

// Registers fields and methods under string names. Renaming a C++ member leaves its string
// unchanged, so data or callers that use the string keep working only while the string stays as it
// is.
void ChipPresenter::Describe(Type<ChipPresenter>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable, IImpactController>()
        .Field("_installedConsumptionEffect", &ChipPresenter::_installedConsumptionEffect)
        .Field("_consumptionEffect", &ChipPresenter::_consumptionEffect)
        .Field("_installedImpactEffect", &ChipPresenter::_installedImpactEffect)
        .Field("_impactEffect", &ChipPresenter::_impactEffect)
        .Field("_impactTrigger", &ChipPresenter::_impactTrigger)
        .Field("_impactAnimatorState", &ChipPresenter::_impactAnimatorState)
        .Field("_pingTrigger", &ChipPresenter::_pingTrigger)
        .Field("_consumptionAnimatorState", &ChipPresenter::_consumptionAnimatorState)
        .Field("_lockedParameter", &ChipPresenter::_lockedParameter)
        .Field("_healthParameter", &ChipPresenter::_healthParameter)
        .Field("_consumptionEffectEvent", &ChipPresenter::_consumptionEffectEvent)
        .Field("_consumptionReleaseCellEvent", &ChipPresenter::_consumptionReleaseCellEvent)
        .Field("_animationDirectionXParameter", &ChipPresenter::_animationDirectionXParameter)
        .Field("_animationDirectionYParameter", &ChipPresenter::_animationDirectionYParameter)
        .Field("_animatorController", &ChipPresenter::_animatorController)
        .Field("_appearingTrigger", &ChipPresenter::_appearingTrigger)
        .Field("_isImpactAnimEnabledTrigger", &ChipPresenter::_isImpactAnimEnabledTrigger)
        .Field("_movingFinishedTrigger", &ChipPresenter::_movingFinishedTrigger)
        .Field("_containerImpactTrigger", &ChipPresenter::_containerImpactTrigger)
        .Field("_containerImpactAnimatorState", &ChipPresenter::_containerImpactAnimatorState)
        .Field("_singleRenderer", &ChipPresenter::_singleRenderer)
        .Field("_consumeSortingLayer", &ChipPresenter::_consumeSortingLayer)
        .Field("_impactPriority", &ChipPresenter::_impactPriority)
        .Field("_chipColor", &ChipPresenter::_chipColor)
        .Field("_shadowSpriteRenderer", &ChipPresenter::_shadowSpriteRenderer)
        .Method("SetTrigger", &ChipPresenter::SetTrigger)
        .Method("Appear", &ChipPresenter::Appear)
        .Method("UpdateHealth", &ChipPresenter::UpdateHealth)
        .Method("SetEnabledImpactAnim", &ChipPresenter::SetEnabledImpactAnim)
        .Method("StartMoving", &ChipPresenter::StartMoving)
        .Method("FinishMoving", &ChipPresenter::FinishMoving)
        .Method("SetMaterial", &ChipPresenter::SetMaterial)
        .Method("ResetMaterial", &ChipPresenter::ResetMaterial)
        .Method("ResetPosition", &ChipPresenter::ResetPosition)
        .Method("OnTapped", &ChipPresenter::OnTapped)
        .Method("OnLongTapped", &ChipPresenter::OnLongTapped)
        .Method("OnDoubleTapped", &ChipPresenter::OnDoubleTapped);
}

void ChipPresenter::InjectDependencies(DependencyContainer& container) {
    // CreateConsumptionEffect and DisposeView dereference this without a check, so injection must
    // come before either of them.
    _instantiator = container.Resolve<Instantiator>();
}

void ChipPresenter::Init() {
    GetTransform()->SetLocalScale({1, 1, 1});
    ResetPosition();
    // Dispose turns the animator off, so a view initialised after that needs it turned on again
    // before any trigger can act.
    SetAnimatorEnabled(true);
    _disposeNotifier = GetComponent<DisposeNotifier>();
    _fallingPresenter = GetComponent<ChipFallingPresenter>();
    SetShadowColor(_chipColor);
}

void ChipPresenter::Awake() {
    // A renderer assigned through the described field wins; the search in the children is the
    // fallback.
    if (!_singleRenderer) {
        _singleRenderer = GetComponentInChildren<Renderer>();
    }
    // Created once and started again by each ReleaseCell. OnCellReleased runs when the started
    // invocation has no locks left.
    _releaseInvocation = DeferredInvocation::Create({this, &ChipPresenter::OnCellReleased});
}

void ChipPresenter::OnEnable() {
    // Does nothing if SetChip has already subscribed while the component was disabled, since the
    // flag is then set.
    SubscribeToChip();
    AddAnimationEventHandler(_consumptionEffectEvent, {this, &ChipPresenter::CreateConsumptionEffect});
    AddAnimationEventHandler(_consumptionReleaseCellEvent, {this, &ChipPresenter::ReleaseCell});
    AddAnimationStateExitHandler(_impactAnimatorState, {this, &ChipPresenter::FinishImpact});
    AddAnimationStateExitHandler(_consumptionAnimatorState, {this, &ChipPresenter::OnConsumptionEnded});
    AddAnimationStateExitHandler(_containerImpactAnimatorState, {this, &ChipPresenter::FinishContainerImpact});
    // Has no effect on the first enable, as Start has not run yet. On later ones it catches up
    // with cell changes missed while unsubscribed.
    UpdateLockedState();
    ResetPosition();
}

void ChipPresenter::Start() {
    // Must be set before the call below, which returns early without it.
    _isStarted = true;
    UpdateLockedState();
}

void ChipPresenter::OnDisable() {
    for (const Ref<GameObject>& effect : {_installedConsumptionEffect, _installedImpactEffect}) {
        if (effect) {
            effect->SetActive(false);
        }
    }
    // Each removal names the same state or event and the same method as its counterpart in
    // OnEnable. A handler added there needs its removal here, or it would be added again on the
    // next enable.
    RemoveAnimationStateExitHandler(_impactAnimatorState, {this, &ChipPresenter::FinishImpact});
    RemoveAnimationStateExitHandler(_consumptionAnimatorState, {this, &ChipPresenter::OnConsumptionEnded});
    RemoveAnimationStateExitHandler(_containerImpactAnimatorState, {this, &ChipPresenter::FinishContainerImpact});
    RemoveAnimationEventHandler(_consumptionEffectEvent, {this, &ChipPresenter::CreateConsumptionEffect});
    RemoveAnimationEventHandler(_consumptionReleaseCellEvent, {this, &ChipPresenter::ReleaseCell});
    // Keeps _chip, so that OnEnable can subscribe to the same chip again.
    UnsubscribeFromChip();
}

void ChipPresenter::Dispose() {
    // The pushed sorting belongs to the cell's presenter, not to this view, and would stay on the
    // cell if it were not undone here. It may be held even though the chip is already gone.
    if (const auto sorting = std::exchange(_consumeSortingLayerDisposable, nullptr)) {
        sorting->Dispose();
    }
    // Comes before the impacts are finished: with the animator off SetTrigger returns false, so
    // OnImpact can't take a new lock afterwards.
    SetAnimatorEnabled(false);
    // With the animator off, the state exits that would normally free the locks can't be relied
    // on.
    FinishAllImpacts();
    SetChip(nullptr);
    CheckDisposeOnSceneDeactivate();
}

// Swaps the chip in a fixed order: unsubscribe while _chip is still the old one, replace it,
// subscribe to the new one, then tell listeners. They therefore see Chip() already changed.
// Setting the same chip again raises nothing, and null simply leaves the view without a chip.
void ChipPresenter::SetChip(Ref<ChipComponent> chip) {
    if (chip == _chip) {
        return;
    }
    UnsubscribeFromChip();
    const Ref<ChipComponent> previous = std::exchange(_chip, chip);
    SubscribeToChip();
    PresentingChipChanged.Raise(chip, previous);
}

void ChipPresenter::SubscribeToChip() {
    // The null test comes first, so a view without a chip doesn't mark itself as subscribed and
    // can still subscribe once it gets one.
    if (!_chip || std::exchange(_isSubscribedToChip, true)) {
        return;
    }
    _chip->AddImpactController(this);
    _chip->Moving += {this, &ChipPresenter::OnChipMoving};
    _chip->CellChanged += {this, &ChipPresenter::OnChipCellChanged};
    _chip->ViewDetached += {this, &ChipPresenter::OnViewDetached};
    _chip->ContainerCellChanged += {this, &ChipPresenter::OnContainerCellChanged};
}

void ChipPresenter::UnsubscribeFromChip() {
    // The flag is cleared even when there is no chip, and a second call stops here, so handlers
    // are removed once per subscription.
    if (!std::exchange(_isSubscribedToChip, false) || !_chip) {
        return;
    }
    _chip->Moving -= {this, &ChipPresenter::OnChipMoving};
    _chip->CellChanged -= {this, &ChipPresenter::OnChipCellChanged};
    _chip->ViewDetached -= {this, &ChipPresenter::OnViewDetached};
    _chip->ContainerCellChanged -= {this, &ChipPresenter::OnContainerCellChanged};
    _chip->RemoveImpactController(this);
}

void ChipPresenter::OnChipMoving(ChipMovementType type, const InvocationHandle& /*handle*/, bool /*isSwapped*/) {
    // Other movement types are left to the handlers that animate them; here the view just jumps to
    // where the chip already is.
    if (type == ChipMovementType::Immediate && _chip) {
        GetTransform()->SetPosition(_chip->GetTransform()->Position());
    }
}

void ChipPresenter::OnChipCellChanged(Ref<ChipComponent> /*chip*/, Ref<CellComponent> /*previousCell*/) {
    UpdateLockedState();
}

void ChipPresenter::OnContainerCellChanged(Ref<CellComponent> /*cell*/, Ref<CellComponent> /*previousCell*/) {
    UpdateLockedState();
}

void ChipPresenter::OnViewDetached(Ref<ChipComponent> /*chip*/, Ref<ChipPresenter> /*view*/) {
    // Goes through SetChip, so the subscriptions are dropped and PresentingChipChanged reports the
    // loss.
    SetChip(nullptr);
}

void ChipPresenter::UpdateLockedState() {
    // Before Start or while disabled the parameter is not written; Start and OnEnable call this
    // again, so a change in between is not lost.
    if (_isStarted && IsEnabled() && _chip) {
        SetBool(_lockedParameter, _chip->Cell() && !_chip->ContainerCell());
    }
}

Vector2Int ChipPresenter::GridPosition() const {
    // A chip standing in cell (0, 0) gives the same result as no cell, so callers that must tell
    // them apart have to look at the chip's cell.
    return _chip && _chip->Cell() ? _chip->Cell()->GridPosition() : Vector2Int();
}

Ref<ViewParentSettingsProvider> ChipPresenter::GetViewParentSettingsProvider() const {
    return GetComponent<ViewParentSettingsProvider>();
}

// The gate of the setters below. When it returns true, _animatorController is not null.
bool ChipPresenter::IsAnimatorRunning() const {
    return _animatorController && _animatorController->IsAnimatorEnabled();
}

bool ChipPresenter::SetTrigger(const std::string& triggerName) {
    if (!IsAnimatorRunning()) {
        return false;
    }
    Log::Info(triggerName);
    _animatorController->SetTrigger(triggerName);
    return true;
}

bool ChipPresenter::SetBool(const std::string& name, bool value) {
    if (!IsAnimatorRunning()) {
        return false;
    }
    _animatorController->SetBool(name, value);
    return true;
}

bool ChipPresenter::SetFloat(const std::string& name, float value) {
    if (!IsAnimatorRunning()) {
        return false;
    }
    _animatorController->SetFloat(name, value);
    return true;
}

bool ChipPresenter::SetInteger(const std::string& name, int value) {
    if (!IsAnimatorRunning()) {
        return false;
    }
    _animatorController->SetInteger(name, value);
    return true;
}

bool ChipPresenter::SetAnimationNormalizedTime(float time) {
    if (!IsAnimatorRunning()) {
        return false;
    }
    _animatorController->SetAnimationNormalizedTime(time);
    return true;
}

bool ChipPresenter::SetAnimationDirection(Direction direction) {
    const Vector2 offset = DirectionExtensions::GetOffset(direction);
    // Both are always tried.
    const bool isXSet = SetFloat(_animationDirectionXParameter, offset.x);
    // Kept in its own variable: joining the two calls with && would skip Y whenever X failed.
    const bool isYSet = SetFloat(_animationDirectionYParameter, offset.y);
    return isXSet && isYSet;
}

void ChipPresenter::AddAnimationStateEnterHandler(const std::string& stateName, const Action<>& handler) {
    if (_animatorController) {
        _animatorController->AddAnimationStateEnterHandler(stateName, handler);
    }
}

void ChipPresenter::RemoveAnimationStateEnterHandler(const std::string& stateName, const Action<>& handler) {
    if (_animatorController) {
        _animatorController->RemoveAnimationStateEnterHandler(stateName, handler);
    }
}

void ChipPresenter::AddAnimationStateExitHandler(const std::string& stateName, const Action<>& handler) {
    if (_animatorController) {
        _animatorController->AddAnimationStateExitHandler(stateName, handler);
    }
}

void ChipPresenter::RemoveAnimationStateExitHandler(const std::string& stateName, const Action<>& handler) {
    if (_animatorController) {
        _animatorController->RemoveAnimationStateExitHandler(stateName, handler);
    }
}

void ChipPresenter::AddAnimationEventHandler(const std::string& eventName, const Action<>& handler) {
    if (_animatorController) {
        _animatorController->AddAnimationEventHandler(eventName, handler);
    }
}

void ChipPresenter::RemoveAnimationEventHandler(const std::string& eventName, const Action<>& handler) {
    if (_animatorController) {
        _animatorController->RemoveAnimationEventHandler(eventName, handler);
    }
}

void ChipPresenter::SetAnimatorEnabled(bool isEnabled) {
    if (_animatorController) {
        _animatorController->SetAnimatorEnabled(isEnabled);
    }
}

void ChipPresenter::SetMaterial(const std::shared_ptr<Material>& material) {
    // Until ResetMaterial is called, SetTrigger and the other setters return false, so impacts
    // play no animation and take no lock.
    SetAnimatorEnabled(false);
    if (_singleRenderer) {
        _singleRenderer->SetMaterial(material);
    }
}

void ChipPresenter::SetShadowColor(Color color) {
    if (_shadowSpriteRenderer) {
        _shadowSpriteRenderer->SetColor(color);
    }
}

void ChipPresenter::ResetPosition() {
    GetTransform()->SetLocalPosition({});
}

std::shared_ptr<IDisposable> ChipPresenter::PushSorting(int sortingLayerId, int sortingOrder) {
    const Ref<CellPresenter> cellView = _chip && _chip->Cell() ? _chip->Cell()->Presenter() : nullptr;
    // Also null when the cell has no presenter, so the result must be tested before it is
    // disposed.
    return cellView ? cellView->PushSorting(sortingLayerId, sortingOrder) : nullptr;
}

void ChipPresenter::OnTapped() {
    // Without a ping trigger the tap is still reported. Listeners get a null chip if the view has
    // already let go of it.
    if (!_pingTrigger.empty()) {
        SetTrigger(_pingTrigger);
    }
    Tapped.Raise(_chip);
}

void ChipPresenter::UpdateHealth(int health) {
    // The value is not stored: a call made before Start or while disabled is dropped, and the
    // caller has to send it again.
    if (_isStarted && IsEnabled()) {
        SetInteger(_healthParameter, health);
    }
}

void ChipPresenter::SetEnabledImpactAnim(bool isEnabled) {
    // SetBool returns true only with a running animator, so the controller can be used without
    // another check. A trigger already set but not yet consumed is cleared, otherwise the impact
    // could still play after being switched off.
    if (SetBool(_isImpactAnimEnabledTrigger, isEnabled) && !isEnabled) {
        _animatorController->ResetTrigger(_impactTrigger);
    }
}

void ChipPresenter::StartMoving() {
    if (IsAnimatorRunning()) {
        // Clears a finish trigger left over from an earlier move, which could otherwise end the
        // new moving animation at once.
        _animatorController->ResetTrigger(_movingFinishedTrigger);
    }
}

void ChipPresenter::Appear(bool forced) {
    // Raised whether or not the animator runs, and before the trigger, so listeners can prepare
    // for the animation.
    Appearing.Raise(forced);
    SetTrigger(_appearingTrigger);
}

void ChipPresenter::OnImpact(Ref<ChipComponent> /*chip*/, const std::shared_ptr<ImpactType>& /*impactType*/,
                             const InvocationHandle& impactEndHandle, bool& /*isModal*/) {
    // A view without an impact animation takes no lock and so doesn't hold up the impact. A
    // running container impact is left alone too.
    if (_impactTrigger.empty()) {
        return;
    }
    FinishContainerImpact();
    // The lock is given back when the impact state exits, so it is taken only if the trigger
    // reached a running animator. Otherwise no animation would be there to end it.
    if (SetTrigger(_impactTrigger)) {
        _impactEndHandle = impactEndHandle->Lock();
    }
}

void ChipPresenter::OnContainerImpacting(const InvocationHandle& impactEndHandle) {
    if (!_containerImpactTrigger.empty() && SetTrigger(_containerImpactTrigger)) {
        // Gives back the lock of an earlier container impact before the field is overwritten. If
        // the trigger could not be set, the earlier lock is kept.
        FinishContainerImpact();
        _containerImpactEndHandle = impactEndHandle->Lock();
    }
}

// Called on exit of the impact state, by Cancel and by FinishAllImpacts. Without a pending impact
// it does nothing.
void ChipPresenter::FinishImpact() {
    // The cell's release must not complete before the impact has ended.
    if (_impactEndHandle && _cellReleaseHandle) {
        // The lock is taken now, while the handler is being added, not when the handler runs. With
        // one impact pending at release, the release gains one lock here and loses it when the
        // impact invokes, so OnCellReleased comes after that.
        _impactEndHandle->Invoking += [release = _cellReleaseHandle->Lock()] { release->Unlock(); };
    }
    // Must follow the subscription above: this unlock may be the one that ends the impact, and a
    // handler added later would miss it.
    ReleaseImpactLock(_impactEndHandle);
}

void ChipPresenter::FinishContainerImpact() {
    ReleaseImpactLock(_containerImpactEndHandle);
}

void ChipPresenter::FinishAllImpacts() {
    FinishImpact();
    FinishContainerImpact();
}

void ChipPresenter::CreateConsumptionEffect() {
    // An effect built into the view is preferred and merely switched on; OnDisable switches it
    // off. A separate one is created at the view's current position, and no reference to it is
    // kept.
    if (_installedConsumptionEffect) {
        _installedConsumptionEffect->SetActive(true);
    } else if (_consumptionEffect) {
        _instantiator->Instantiate(_consumptionEffect, GetTransform()->Position());
    }
}

void ChipPresenter::ReleaseCell() {
    // Cleared before the invocation starts, because the invocation may complete within the call
    // below and set it to true.
    _isCellReleased = false;
    _releaseInvocation->StartAndRelease([this](const InvocationHandle& handle) {
        // Stored first, since FinishAllImpacts at the end reads it to make the release wait for a
        // pending impact.
        _cellReleaseHandle = handle;
        if (_chip && _chip->IsConsumed()) {
            // Must come before the detach: PushSorting finds the cell through _chip and would
            // return null afterwards.
            _consumeSortingLayerDisposable = PushSorting(static_cast<int>(_consumeSortingLayer), 0);
            _chip->DetachView();
            // Does nothing if OnViewDetached has already cleared the chip. A chip that isn't
            // consumed stays attached and keeps its sorting.
            SetChip(nullptr);
        }
        FinishAllImpacts();
    });
}

void ChipPresenter::OnCellReleased() {
    // Without this, an impact that finishes later would try to lock a release that is already
    // over.
    _cellReleaseHandle = nullptr;
    _isCellReleased = true;
}

void ChipPresenter::OnConsumptionEnded() {
    StartRoutine(DisposeOnceReleased());
}

Routine ChipPresenter::DisposeOnceReleased() {
    // The consumption animation can end while an impact still holds the release. If the release is
    // already complete, the condition holds at the first test.
    co_await WaitUntil([this] { return _isCellReleased; });
    DisposeView();
}

// Ends the view without waiting for the consumption animation. Listeners of ViewDestroying may
// lock the handle, and DisposeView runs when the last of those locks is gone.
void ChipPresenter::DestroyView() {
    DeferredInvocation({this, &ChipPresenter::DisposeView}).StartAndRelease([this](const InvocationHandle& handle) {
        ViewDestroying.Raise(handle);
    });
}

void ChipPresenter::DisposeView() {
    // The normal end, DestroyView and the scene check can each arrive here. The first one wins,
    // and the flag also stops a second pass if disposing the object leads back into Dispose.
    if (std::exchange(_isViewDisposed, true)) {
        return;
    }
    if (const Ref<ChipAudioController> audio = GetComponentInChildren<ChipAudioController>()) {
        // Has to happen while the audio controller still exists, before its game object is
        // disposed.
        audio->LetSoundPlayOn();
    }
    _instantiator->DisposeGameObject(GetGameObject());
}

// Disposes a view that has no parent and whose cell release hasn't completed, when a main root of
// the active scene is not activated. A view with a parent is left alone, and so is one already
// released, whose disposal belongs to DisposeOnceReleased.
void ChipPresenter::CheckDisposeOnSceneDeactivate() {
    const Ref<Scene> scene = SceneManager::ActiveScene();
    if (GetTransform()->Parent() || _isCellReleased || _isViewDisposed || !scene) {
        return;
    }
    for (const Ref<GameObject>& object : scene->RootObjects()) {
        const Ref<SceneRoot> root = object->GetComponent<SceneRoot>();
        if (root && root->RootType() == SceneRootType::Main && !root->IsActivated()) {
            // The loop goes on after this, but a second matching root changes nothing: DisposeView
            // returns at its flag.
            DisposeView();
        }
    }
}

}

/*
 * Runs one tooltip through a routine that closes linked ones, loads the prefab, instantiates it
 * and waits for its end state. ShowTooltip starts the routine only while none is marked as
 * running, and CloseTooltip both ends the routine and disposes the object. The prefab handle
 * outlives single shows and is released on disable.
 */
#include "Game/Widgets/TooltipPresenter.h"

#include "Core/ResourceLoading/AssetManager.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Button.h"

namespace Kestrane::Game::Runtime::inline Widgets {

KESTRANE_TYPE(TooltipPresenter);

void TooltipPresenter::Describe(Type<TooltipPresenter>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_linkedPresenters", &TooltipPresenter::_linkedPresenters)
        .Field("_container", &TooltipPresenter::_container)
        .Field("_tooltipPrefab", &TooltipPresenter::_tooltipPrefab)
        .Field("_button", &TooltipPresenter::_button)
        .Field("_endStateName", &TooltipPresenter::_endStateName)
        .Method("ShowTooltip", &TooltipPresenter::ShowTooltip)
        .Method("CloseTooltip", &TooltipPresenter::CloseTooltip);
}

void TooltipPresenter::InjectDependencies(DependencyContainer& container) {
    _assetManager = container.Resolve<AssetManager>();
    _instantiator = container.Resolve<Instantiator>();
    _sceneAssetsDatabase = container.Resolve<SceneAssetsDatabase>();
}

void TooltipPresenter::OnEnable() {
    if (_button) {
        _button->Clicked += {this, &TooltipPresenter::ShowTooltip};
    }
}

void TooltipPresenter::OnDisable() {
    if (_button) {
        _button->Clicked -= {this, &TooltipPresenter::ShowTooltip};
    }
    // Emptying the field makes the next show after enabling load the prefab again.
    if (const AssetHandlePtr<GameObject> handle = std::exchange(_tooltipPrefabHandle, nullptr)) {
        handle->Dispose();
    }
    // A show cut short here would otherwise block every later one.
    _showRoutine.Stop();
    _isShowing = false;
}

void TooltipPresenter::ShowTooltip() {
    if (!_isShowing) {
        _showRoutine = StartRoutine(ShowRoutine());
    }
}

void TooltipPresenter::CloseTooltip() {
    // The routine is stopped first, so a close during loading also prevents the tooltip from being
    // created afterwards.
    _showRoutine.Stop();
    _isShowing = false;
    if (const Ref<GameObject> tooltip = std::exchange(_tooltip, nullptr); tooltip) {
        _instantiator->DisposeGameObject(tooltip);
    }
}

Routine TooltipPresenter::ShowRoutine() {
    _isShowing = true;
    for (const Ref<TooltipPresenter>& linked : _linkedPresenters) {
        // A group may list this presenter too. Closing itself here would stop the running routine
        // and clear its flag.
        if (linked && linked != this) {
            linked->CloseTooltip();
        }
    }
    // OnDisable ends the routine but leaves the tooltip object, so a show after enabling again can
    // find one here; it then removes it and opens nothing new.
    if (_tooltip) {
        CloseTooltip();
        co_return;
    }
    if (!_tooltipPrefabHandle) {
        _tooltipPrefabHandle =
            _assetManager->LoadAssetAsync(_tooltipPrefab, _sceneAssetsDatabase->FindRef(GetGameObject()->GetScene()));
    }
    co_await WaitFor(_tooltipPrefabHandle->LoadProcess());
    _tooltip = _instantiator->Instantiate(_tooltipPrefabHandle->GetAsset(), _container, false);
    const Ref<Animator> animator = _tooltip->GetComponentInChildren<Animator>(Inactive::Include);
    // Without an animator the condition holds at once and the tooltip closes straight away. With
    // one, the end state must be reached on layer 0, or the tooltip stays until something else
    // closes it.
    co_await WaitUntil(
        [this, animator] { return !_tooltip || !animator || animator->CurrentStateName(0) == _endStateName; });
    CloseTooltip();
}

}

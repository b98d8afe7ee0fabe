/*
 * Carries a goal or limit through its running life: dependencies, the initial controls mode, an
 * optional helper object, and the events raised as it changes. InjectDependencies() must come
 * before Init() and GetHelper(), which use what it resolves. Derived kinds report through
 * OnChanging() and OnChanged(); once the requirement is reached, the latter goes by way of the
 * room repair to RepareByBtnClick(), which raises Reached. Dispose() gives back the helper and the
 * controls mode.
 */
#include "Match3/Requirements/Requirement.h"

#include "Core/GameControls/GameControlsMode.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Match3/Requirements/IRoomLogic.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

#include <cmath>

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(Requirement);
KESTRANE_TYPE(Requirement::Instance);

void Requirement::Describe(Type<Requirement>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_defaultHelperPrefab", &Requirement::_defaultHelperPrefab)
        .Field("_isUsedForZoneChecking", &Requirement::_isUsedForZoneChecking)
        .Field("_initialGameMode", &Requirement::_initialGameMode);
}

void Requirement::Instance::Describe(Type<Instance>& type) {
    type.Is<ICheatApi, IDisposable, IInjectable, IInitable>();
}

// Scales to tenths of a percent, rounds, and scales back: 0.3333 becomes 333.3, then 333, then
// 33.3. In the default rounding mode a tie goes to the even tenth, so 0.0625 gives 6.2.
float Requirement::Instance::ProgressPercentage() const {
    return static_cast<float>(std::nearbyint(static_cast<double>(NormalizedProgress() * 100) * 10) / 10);
}

Ref<RequirementHelper> Requirement::Instance::GetHelper() {
    // An empty result isn't remembered, so a requirement without a helper searches again on each
    // call.
    if (!_helper) {
        _helper = FindHelper();
    }
    return _helper;
}

void Requirement::Instance::RepareByBtnClick() {
    Reached.Raise(*this);
    if (_roomLogicController->HasRoom()) {
        _roomLogicController->ActivateNextGoals();
    }
}

void Requirement::Instance::InjectDependencies(DependencyContainer& container) {
    _helperContainer = container.Resolve<GameObject>("RequirementHelpersContainer");
    _instantiator = container.Resolve<Instantiator>();
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
    _roomLogicController = container.Resolve<IRoomLogic>();
    // Runs last, so a derived kind can already use GetInstantiator() in its own injection.
    InjectDependenciesInternal(container);
}

void Requirement::Instance::Init() {
    // The handle is kept because disposing it is how DisableGameMode() ends the mode.
    if (_baseRequirement && _baseRequirement->InitialGameMode()) {
        _controlsModeDisableHandle = _gameControlsSystem->EnableMode(_baseRequirement->InitialGameMode());
    }
}

void Requirement::Instance::Dispose() {
    // The member is emptied first, so a repeated call finds no helper to dispose; the local still
    // leads to the game object.
    if (const Ref<RequirementHelper> helper = std::exchange(_helper, nullptr)) {
        _instantiator->DisposeComponent(helper);
        _instantiator->DisposeGameObject(helper->GetGameObject());
    }
    DisableGameMode();
}

void Requirement::Instance::OnChanging() {
    if (IsReaching()) {
        Reaching.Raise(*this);
    }
}

void Requirement::Instance::OnChanged(ModificationType modification) {
    // Listeners hear of the change before any repair or Reached event that follows from it.
    Changed.Raise(modification);
    if (!IsReached()) {
        return;
    }
    if (_roomLogicController->HasRoom()) {
        // RepareByBtnClick() is passed as a callback, so on this path Reached waits until the room
        // logic calls it.
        _roomLogicController->RepareAviableEnvironments({this, &Instance::RepareByBtnClick});
    } else if (!std::exchange(_hasReachedWithoutRoom, true)) {
        // With nothing to repair, the level must still be winnable.
        RepareByBtnClick();
    }
}

void Requirement::Instance::DisableGameMode() {
    if (const auto handle = std::exchange(_controlsModeDisableHandle, nullptr)) {
        handle->Dispose();
    }
}

// A helper supplied by the derived kind wins over the asset's default prefab. Either one is moved
// under the shared container and initialized with the asset, which is null for a goal without one.
Ref<RequirementHelper> Requirement::Instance::FindHelper() {
    Ref<RequirementHelper> helper = FindHelperChild();
    if (!helper && _baseRequirement && _baseRequirement->DefaultHelperPrefab()) {
        helper = _instantiator->Instantiate(_baseRequirement->DefaultHelperPrefab());
    }
    if (helper) {
        helper->GetTransform()->SetParent(_helperContainer->GetTransform());
        helper->Initialize(_baseRequirement);
    }
    return helper;
}

}

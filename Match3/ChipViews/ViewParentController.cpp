/*
 * Moves a view's transform from the chip to the target of the controller on the chip's parent.
 * Enabling, starting and a change of parent lead to the same attempt, which the wait for Start can
 * hold back until the first hand-over.
 */
#include "Match3/ChipViews/ViewParentController.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ViewParentSettingsProvider);
KESTRANE_TYPE(ViewParentController);

void ViewParentSettingsProvider::Describe(Type<ViewParentSettingsProvider>& type) {
    type.Is<BaseBehaviour>()
        .Field("_viewSources", &ViewParentSettingsProvider::_viewSources)
        .Field("_viewTarget", &ViewParentSettingsProvider::_viewTarget);
}

void ViewParentController::Describe(Type<ViewParentController>& type) {
    type.Is<BaseBehaviour, IDisposable>()
        .Field("_viewSources", &ViewParentController::_viewSources)
        .Field("_viewTarget", &ViewParentController::_viewTarget)
        .Field("_waitForStart", &ViewParentController::_waitForStart);
}

void ViewParentController::Setup(Ref<ViewParentSettingsProvider> provider) {
    // An empty provider leaves the present sources and target as they are.
    if (provider) {
        _viewSources = provider->ViewSources();
        _viewTarget = provider->ViewTarget();
    }
}

void ViewParentController::RemoveSource(Ref<Transform> source) {
    std::erase(_viewSources, source);
}

void ViewParentController::CheckParentingBeforeMove() {
    // Skips the wait for Start, but does nothing after the first hand-over, since parent changes
    // are followed from then on.
    if (_viewTarget && IsActiveAndEnabled() && !_isUpdatedOnce) {
        TryToUpdate();
    }
}

void ViewParentController::Dispose() {
    _viewSources.clear();
    _viewTarget = nullptr;
}

void ViewParentController::Start() {
    // Set first, or the check in UpdateViewParenting would still hold the view back.
    _isStarted = true;
    UpdateViewParenting();
}

void ViewParentController::UpdateViewParenting() {
    // Once the view has a host it must follow every move, or it would stay in the wrong cell.
    if (_viewTarget && IsActiveAndEnabled() && (!_waitForStart || _isStarted || _isUpdatedOnce)) {
        TryToUpdate();
    }
}

void ViewParentController::TryToUpdate() {
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<ViewParentController> host = parent ? parent->GetComponent<ViewParentController>() : nullptr;
    const auto found =
        std::ranges::find_if(_viewSources, [](const Ref<Transform>& source) { return static_cast<bool>(source); });
    // The flag stays unset here, so a first hand-over can still be tried later.
    if (!host || found == _viewSources.end()) {
        return;
    }
    const Ref<Transform> source = *found;
    // Read before reparenting, so that the local scale is the same under the new parent.
    const Vector3 scale = source->LocalScale();
    source->SetParent(host->_viewTarget.Get());
    source->SetLocalScale(scale);
    _isUpdatedOnce = true;
}

}

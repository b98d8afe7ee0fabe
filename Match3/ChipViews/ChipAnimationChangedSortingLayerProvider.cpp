/*
 * Moves a chip to another sorting layer while its animation is in a listed state. OnEnable hooks
 * RaiseSorting and ReleaseSorting to the enter and exit of the states through the presenter, and
 * OnDisable unhooks them. The handle that PushSorting returns is the state they share: holding it
 * means the layer is raised, and disposing it ends that.
 */
#include "Match3/ChipViews/ChipAnimationChangedSortingLayerProvider.h"

#include "Match3/ChipViews/ChipPresenter.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ChipAnimationChangedSortingLayerProvider);

void ChipAnimationChangedSortingLayerProvider::Describe(Type<ChipAnimationChangedSortingLayerProvider>& type) {
    type.Is<BaseBehaviour>()
        .Field("_animatedSortingLayer", &ChipAnimationChangedSortingLayerProvider::_animatedSortingLayer)
        .Field("_animationStates", &ChipAnimationChangedSortingLayerProvider::_animationStates);
}

void ChipAnimationChangedSortingLayerProvider::Awake() {
    // Both OnEnable and OnDisable use the presenter unchecked, so it must sit on the same object
    // and be fetched before them.
    _chipPresenter = GetComponent<ChipPresenter>();
}

void ChipAnimationChangedSortingLayerProvider::OnEnable() {
    // The states share one pair of handlers, which therefore can't tell which state called them.
    for (const std::string& state : _animationStates) {
        _chipPresenter->AddAnimationStateEnterHandler(state,
                                                      {this, &ChipAnimationChangedSortingLayerProvider::RaiseSorting});
        _chipPresenter->AddAnimationStateExitHandler(state,
                                                     {this, &ChipAnimationChangedSortingLayerProvider::ReleaseSorting});
    }
}

void ChipAnimationChangedSortingLayerProvider::OnDisable() {
    for (const std::string& state : _animationStates) {
        // Each removal has to name the same state and method as its registration in OnEnable.
        _chipPresenter->RemoveAnimationStateEnterHandler(
            state, {this, &ChipAnimationChangedSortingLayerProvider::RaiseSorting});
        _chipPresenter->RemoveAnimationStateExitHandler(
            state, {this, &ChipAnimationChangedSortingLayerProvider::ReleaseSorting});
    }
    // No exit will come now, and the cell outlives the view.
    ReleaseSorting();
}

void ChipAnimationChangedSortingLayerProvider::RaiseSorting() {
    // Gives up a handle that is still held before the next line overwrites it. Otherwise a second
    // enter without an exit in between would lose the first handle undisposed.
    ReleaseSorting();
    _animatedSortingLayerDisposable = _chipPresenter->PushSorting(static_cast<int>(_animatedSortingLayer), 0);
}

void ChipAnimationChangedSortingLayerProvider::ReleaseSorting() {
    // The field is emptied before Dispose runs, so a repeated call, such as OnDisable after an
    // exit, finds nothing and does nothing.
    if (const auto sorting = std::exchange(_animatedSortingLayerDisposable, nullptr)) {
        sorting->Dispose();
    }
}

}

#pragma once

#include "Core/Core.h"
#include "Engine/Rendering/Renderer.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

class ChipPresenter;

/// Draws a chip on another layer while its view is in one of the listed states.
class ChipAnimationChangedSortingLayerProvider final : public BaseBehaviour {
public:
    static void Describe(Type<ChipAnimationChangedSortingLayerProvider>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RaiseSorting();
    void ReleaseSorting();

    SortingLayer _animatedSortingLayer = SortingLayer::Default;
    std::vector<std::string> _animationStates;

    Ref<ChipPresenter> _chipPresenter;
    std::shared_ptr<IDisposable> _animatedSortingLayerDisposable;
};

}

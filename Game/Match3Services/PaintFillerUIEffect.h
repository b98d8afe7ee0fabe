#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Image;
class Slider;
}

namespace Kestrane::Game::Runtime::inline Match3Services {

/// A slider that fills, in the chain's colour, one segment for each chip dragged into the chain.
class PaintFillerUIEffect final : public BaseBehaviour {
public:
    static void Describe(Type<PaintFillerUIEffect>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnChainStarted(Color color);
    void OnChipSelected() { ++_currentSegmentsSelected; }
    void OnChipUnselected() { --_currentSegmentsSelected; }

    Ref<Slider> _slider;
    Ref<Image> _sliderFillerImage;
    Ref<Image> _edgeLineImage;
    int _segmentsCount = 7;
    float _fillSpeed = 1;

    float _segmentHeight = 0;
    int _currentSegmentsSelected = 0;
    float _targetValue = 0;
    float _currentValue = 0;
};

}

/*
 * Shows the length of the dragged chain as a slider that glides to its new value. Chain events
 * change the segment count and the fill colour, and Update turns the count into a target and eases
 * towards it. The eased value drives both the slider and the opacity of the edge line.
 */
#include "Game/Match3Services/PaintFillerUIEffect.h"

#include "Engine/Interface/Image.h"
#include "Engine/Interface/Slider.h"
#include "Match3/BoardInput/DragChainInput.h"

namespace Kestrane::Game::Runtime::inline Match3Services {

namespace {

constexpr float ChainColorFactor = 0.8F;

}

KESTRANE_TYPE(PaintFillerUIEffect);

void PaintFillerUIEffect::Describe(Type<PaintFillerUIEffect>& type) {
    type.Is<BaseBehaviour>()
        .Field("slider", &PaintFillerUIEffect::_slider)
        .Field("sliderFillerImage", &PaintFillerUIEffect::_sliderFillerImage)
        .Field("edgeLineImage", &PaintFillerUIEffect::_edgeLineImage)
        .Field("segmentsCount", &PaintFillerUIEffect::_segmentsCount)
        .Field("fillSpeed", &PaintFillerUIEffect::_fillSpeed);
}

void PaintFillerUIEffect::Awake() {
    // No segments leaves the slider empty.
    _segmentHeight = _segmentsCount > 0 ? 1.0F / static_cast<float>(_segmentsCount) : 0;
    _edgeLineImage->SetColor(_edgeLineImage->GetColor().WithAlpha(0));
}

void PaintFillerUIEffect::OnEnable() {
    // These events are reached through static calls and aren't tied to this object, so OnDisable
    // has to take off every handler added here.
    DragChainInput::OnChainStarted() += {this, &PaintFillerUIEffect::OnChainStarted};
    DragChainInput::OnChipSelected() += {this, &PaintFillerUIEffect::OnChipSelected};
    DragChainInput::OnChipUnselected() += {this, &PaintFillerUIEffect::OnChipUnselected};
}

void PaintFillerUIEffect::OnDisable() {
    DragChainInput::OnChainStarted() -= {this, &PaintFillerUIEffect::OnChainStarted};
    DragChainInput::OnChipSelected() -= {this, &PaintFillerUIEffect::OnChipSelected};
    DragChainInput::OnChipUnselected() -= {this, &PaintFillerUIEffect::OnChipUnselected};
}

void PaintFillerUIEffect::OnChainStarted(Color color) {
    _sliderFillerImage->SetColor(color * ChainColorFactor);
}

void PaintFillerUIEffect::Update() {
    // With 7 segments each is worth about 0.143, so three chips give a target of about 0.429.
    _targetValue = _segmentHeight * static_cast<float>(_currentSegmentsSelected);
    // Covers a share of the remaining gap: at speed 1 and 60 frames a second, about a sixtieth
    // each frame, so it slows as it nears the target.
    _currentValue = Math::Lerp(_currentValue, _targetValue, FrameTime::DeltaTime() * _fillSpeed);
    _edgeLineImage->SetColor(_edgeLineImage->GetColor().WithAlpha(_currentValue));
    _slider->SetValue(_currentValue);
}

}

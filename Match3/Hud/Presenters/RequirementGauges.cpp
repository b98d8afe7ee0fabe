/*
 * Drives two gauges from a counted requirement, in opposite directions. Each Init finds the gauge
 * on its own object, and UpdateView, called by the base class, redraws it from the current counts.
 * At 3 of 10, the image is filled to 0.7 and the slider stands at 3 in a range of 0 to 10.
 */
#include "Match3/Hud/Presenters/RequirementGauges.h"

#include "Engine/Interface/Image.h"
#include "Engine/Interface/Slider.h"
#include "Match3/Requirements/CountedRequirement.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(CountedRequirementInstanceImageFiller, RequirementInstancePresenter, IInitable);
KESTRANE_TYPE(CountedRequirementInstanceSliderPresenter, RequirementInstancePresenter, IInitable);

void CountedRequirementInstanceImageFiller::Init() {
    _image = GetComponent<Image>();
}

void CountedRequirementInstanceImageFiller::UpdateView() {
    const auto counted = RequirementInstance().As<CountedRequirement::Instance>();
    // A required count of 0 would mean dividing by zero, so the image then keeps its last fill.
    if (_image && _image->IsFilled() && counted->RequiredCount() != 0) {
        _image->SetFillAmount(1 -
                              static_cast<float>(counted->Counter()) / static_cast<float>(counted->RequiredCount()));
    }
}

void CountedRequirementInstanceSliderPresenter::Init() {
    _slider = GetComponent<Slider>();
}

void CountedRequirementInstanceSliderPresenter::UpdateView() {
    const auto counted = RequirementInstance().As<CountedRequirement::Instance>();
    // The range is set first, so that the value is placed in the range of the current requirement.
    _slider->SetRange(0, static_cast<float>(counted->RequiredCount()));
    _slider->SetValue(static_cast<float>(counted->Counter()));
}

}

/*
 * Writes a requirement asset's fixed target into a text once, when the presenter is given its
 * model. It follows no progress.
 */
#include "Match3/Hud/Presenters/CountedRequirementCounterPresenter.h"

#include "Engine/Strings/Format.h"
#include "Engine/Text/Text.h"
#include "Match3/Requirements/CountedRequirement.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(CountedRequirementCounterPresenter);

void CountedRequirementCounterPresenter::Describe(Type<CountedRequirementCounterPresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<Requirement>>()
        .Field("_format", &CountedRequirementCounterPresenter::_format)
        .Field("_counterText", &CountedRequirementCounterPresenter::_counterText);
}

void CountedRequirementCounterPresenter::Initialize(const std::shared_ptr<Requirement>& model) {
    const auto counted = Variant(model).As<Ref<CountedRequirement>>();
    if (_counterText) {
        // The required count is the format's only argument, so "x{0}" with 20 gives "x20". Without
        // a text, nothing is written.
        _counterText->SetText(Format(_format, counted->RequiredCount()));
    }
}

}

/*
 * Declares a presenter for the requirement asset itself, not for a running instance with a
 * counter.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Presenters/IPresenter.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Engine {
class Text;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Writes the count that a requirement asset asks for.
class CountedRequirementCounterPresenter final : public BaseBehaviour, public IPresenter<Requirement> {
public:
    static void Describe(Type<CountedRequirementCounterPresenter>& type);

    void Initialize(const std::shared_ptr<Requirement>& model) override;

private:
    // Here {0} is the required count.
    std::string _format;
    Ref<Text> _counterText;
};

}

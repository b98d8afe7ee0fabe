#pragma once

#include "Core/Core.h"
#include "Match3/Hud/Presenters/RequirementInstancePresenter.h"

namespace Kestrane::Engine {
class Image;
class Slider;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Empties the filled image on its object as the count grows.
class CountedRequirementInstanceImageFiller final : public RequirementInstancePresenter, public virtual IInitable {
public:
    void Init() override;

private:
    void UpdateView() override;

    Ref<Image> _image;
};

/// Moves the slider on its object from 0 to the required count.
class CountedRequirementInstanceSliderPresenter final : public RequirementInstancePresenter, public virtual IInitable {
public:
    void Init() override;

private:
    void UpdateView() override;

    Ref<Slider> _slider;
};

}

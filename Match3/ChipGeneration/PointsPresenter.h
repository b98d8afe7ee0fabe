#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Renderer;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// Anchor points on which pictures are laid out.
class PointsPresenter final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<PointsPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    /// One on each point, as far as both go.
    void Activate(const std::vector<Ref<Renderer>>& templates) const;

private:
    std::vector<Ref<GameObject>> _points;
    std::shared_ptr<Instantiator> _instantiator;
};

}

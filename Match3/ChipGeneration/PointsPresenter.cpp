/*
 * Instantiates the given pictures on anchor points, pairing templates and points by index.
 */
#include "Match3/ChipGeneration/PointsPresenter.h"

#include "Engine/Rendering/Renderer.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

KESTRANE_TYPE(PointsPresenter);

void PointsPresenter::Describe(Type<PointsPresenter>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_points", &PointsPresenter::_points);
}

void PointsPresenter::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void PointsPresenter::Activate(const std::vector<Ref<Renderer>>& templates) const {
    // With 5 templates and 3 points, the last 2 templates are left out.
    const std::size_t count = std::min(templates.size(), _points.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<Transform> point = _points[i]->GetTransform();
        const Ref<Transform> instance =
            _instantiator->Instantiate(templates[i]->GetGameObject(), point->Position())->GetTransform();
        // Keeping the world transform rewrites the local scale: 1 under a point scaled by 2 would
        // become 0.5. Putting it back lets the picture scale with its point.
        const Vector3 scale = instance->LocalScale();
        instance->SetParent(point, Keep::World);
        instance->SetLocalScale(scale);
    }
}

}

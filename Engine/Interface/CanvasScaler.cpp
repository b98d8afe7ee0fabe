#include "Engine/Interface/CanvasScaler.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(CanvasScaler);

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Is<Component>()
        .Field("_mode", &CanvasScaler::_mode)
        .Field("_referenceResolution", &CanvasScaler::_referenceResolution)
        .Field("_match", &CanvasScaler::_match);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / glm::max(_referenceResolution, 1.0F);
    return _mode == CanvasScaleMode::Expand ? std::min(ratio.x, ratio.y)
                                            : std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

}

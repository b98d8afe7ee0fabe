/*
 * Declares a component that listens to one cell and plays one animation, both supplied through
 * described fields.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class SimpleAnimation;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Cell {

class CellComponent;

/// Lights a cell up whenever it is hit.
class CellExplosionHighlightPresenter final : public BaseBehaviour {
public:
    static void Describe(Type<CellExplosionHighlightPresenter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnImpacted(Ref<CellComponent> cell, Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& type, int id);

    // `OnEnable` and `OnDisable` use these without a null check, so both must be set before the
    // component is enabled.
    Ref<CellComponent> _cell;
    Ref<SimpleAnimation> _animation;
};

}

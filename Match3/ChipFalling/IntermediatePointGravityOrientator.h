#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Movement {
class FixedIntermediatePointMovementController;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipViews {
class ChipPresenter;
}

namespace Kestrane::Match3::Runtime::inline ChipFalling {

/// Turns the bend of a chip's flight with the gravity of the chip's cell.
class IntermediatePointGravityOrientator final : public BaseBehaviour {
public:
    static void Describe(Type<IntermediatePointGravityOrientator>& type);

    /// Once for each flight: a second call turns it again.
    void OrientByGravity(Ref<ChipPresenter> presenter, Ref<ChipComponent> chip);

private:
    Ref<FixedIntermediatePointMovementController> _controller;
};

}

#pragma once

#include "Core/Core.h"
#include "Match3/Directions/Direction.h"
#include "Match3/Gravity/BaseGravityViewSelector.h"

namespace Kestrane::Match3::Runtime::inline Gravity {

/// Turns its object so that its "down" points along gravity.
class GravityOrientator final : public BaseGravityViewSelector {
public:
    static Quaternion RotationFor(Direction gravity);

    using BaseGravityViewSelector::UpdateView;

private:
    void UpdateView(Direction gravity) override;
};

}

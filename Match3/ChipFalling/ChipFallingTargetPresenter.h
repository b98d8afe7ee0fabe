/*
 * Puts a falling target under the grid animator's control and takes it out again when the object
 * is destroyed.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Grid/CellContentAnimatee.h"

namespace Kestrane::Match3::Runtime::inline ChipFalling {
class ChipFallingTarget;
}

namespace Kestrane::Match3::Runtime::inline ChipFalling {

/// Shows and hides an exit with its cell.
class ChipFallingTargetPresenter final : public CellContentAnimatee {
public:
    Ref<ChipFallingTarget> GetChipFallingTarget() const;

private:
    void Start() override;
    void OnDestroy() override { UnregisterFromGridAnimator(); }

    // Mutable, so that the const getter is able to assign it.
    mutable Ref<ChipFallingTarget> _innerChipFallingTarget;
};

}

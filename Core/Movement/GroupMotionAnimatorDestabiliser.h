#pragma once

#include "Core/Movement/GroupMotionAnimator.h"
#include "Core/Popups/PopupDestabilizer.h"

namespace Kestrane::Core::Runtime::inline Movement {

/// Keeps its popup busy while its object's group motion is under way.
class GroupMotionAnimatorDestabiliser final : public PopupDestabilizer {
public:
    bool IsStable() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}

#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Impacting {

/// What the board knows of the game's kinds of haptic: only that they are assets.
class BaseHapticType : public BaseScriptableObject {};

/// The game's haptics, as far as the board needs them.
class IHapticSystem {
public:
    virtual ~IHapticSystem() = default;

    /// Null plays nothing.
    virtual void CallHaptic(const std::shared_ptr<BaseHapticType>& hapticType) = 0;
};

}

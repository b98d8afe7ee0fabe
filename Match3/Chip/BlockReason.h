#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Chip {

/// Why a chip is blocked; only a key.
class BlockReason final : public BaseScriptableObject {};

}

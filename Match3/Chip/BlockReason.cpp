/*
 * Registers the block reason as a type that adds nothing to its base.
 */
#include "Match3/Chip/BlockReason.h"

namespace Kestrane::Match3::Runtime::inline Chip {

KESTRANE_TYPE(BlockReason, BaseScriptableObject);

}

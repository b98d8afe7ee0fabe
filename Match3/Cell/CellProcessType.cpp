/*
 * Registers CellProcessType under BaseScriptableObject and adds no behaviour of its own.
 */
#include "Match3/Cell/CellProcessType.h"

namespace Kestrane::Match3::Runtime::inline Cell {

KESTRANE_TYPE(CellProcessType, BaseScriptableObject);

}

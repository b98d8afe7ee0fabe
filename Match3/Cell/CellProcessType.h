#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Cell {

/// A kind of work that keeps a cell busy; only a key.
class CellProcessType final : public BaseScriptableObject {};

}

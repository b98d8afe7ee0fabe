/*
 * Grades memory warnings; `Max` is no grade but their count, 3, at which stepping wraps to `None`.
 */
#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Core::Runtime::inline MemoryManagement {

enum class MemoryWarningSeverity { None, Low, Critical, Max };

}

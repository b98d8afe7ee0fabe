/*
 * Pairs a selectable comparison with the function that applies it to two integers.
 */
#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Core::Runtime::inline Extensions {

/// A comparison that a designer chooses.
enum class ComparisonType { Equals, NotEquals, Greater, GreaterEquals, Less, LessEquals };

class ComparisonTypeExtensions {
public:
    // Throws `ArgumentError` for a value that is not one of the enumerators.
    static bool IsTrue(ComparisonType type, int operandA, int operandB);
};

}

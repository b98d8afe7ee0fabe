/*
 * Evaluates a comparison picked at run time, with `operandA` on the left: `Less` with 3 and 5
 * tests 3 < 5 and gives true.
 */
#include "Core/Extensions/ComparisonTypeExtensions.h"

#include "Engine/Base/Errors.h"

namespace Kestrane::Core::Runtime::inline Extensions {

bool ComparisonTypeExtensions::IsTrue(ComparisonType type, int operandA, int operandB) {
    switch (type) {
        case ComparisonType::Equals: return operandA == operandB;
        case ComparisonType::NotEquals: return operandA != operandB;
        case ComparisonType::Greater: return operandA > operandB;
        case ComparisonType::GreaterEquals: return operandA >= operandB;
        case ComparisonType::Less: return operandA < operandB;
        case ComparisonType::LessEquals: return operandA <= operandB;
    }
    // Reached only by a number outside the enumeration, such as 6 cast to the type.
    throw ArgumentError("Unknown comparison value: " + std::to_string(static_cast<int>(type)), "type");
}

}

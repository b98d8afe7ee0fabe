/*
 * Checks, from one table, how many cells GridSystem counts within a radius and which errors it
 * raises for a radius it refuses.
 */
#include "Match3/Grid/GridSystem.h"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

namespace Kestrane::Tests {
namespace {

using Match3::Runtime::GridSystem;

// The counts fit 2r(r + 1) + 1 for the whole part r of the radius: 1.9 gives r = 1 and 5 cells. At
// 32767 that is 2147418113, while 32768 would need 2147549185, more than a 32-bit int holds.
TEST(GridSystemTest, TheCellsInARadiusAreCountedOrTheRadiusIsRefused) {
    // A count, or the error that the radius is refused with.
    const std::pair<float, std::variant<int, std::string>> cases[] = {
        {0, 1},
        {1.9F, 5},
        {32767, 2147418113},
        {-0.1F, "Negative value"},
        {-std::numeric_limits<float>::infinity(), "Negative value"},
        {std::numeric_limits<float>::quiet_NaN(), "Not a number"},
        {32768, "Too large a radius to count its cells: 32768"},
        {1'000'000, "Too large a radius to count its cells: 1000000"},
        {std::numeric_limits<float>::infinity(), "Too large a radius to count its cells: inf"},
    };
    for (const auto& [radius, expected] : cases) {
        SCOPED_TRACE(radius);
        if (const int* count = std::get_if<int>(&expected)) {
            EXPECT_EQ(GridSystem::GetCellsAmountInRadius(radius), *count);
            continue;
        }
        try {
            const int count = GridSystem::GetCellsAmountInRadius(radius);
            // Getting a count back means that the radius was not refused, which would pass
            // unnoticed without this line.
            ADD_FAILURE() << "counted " << count;
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.what(), std::get<std::string>(expected));
            EXPECT_EQ(error.ParameterName(), "radius");
        }
    }
}

}
}

/*
 * Tests the order that the map and the set keep when entries are removed, added or cleared, also
 * during a walk.
 */
#include "Engine/Collections/OrderedMap.h"
#include "Engine/Collections/OrderedSet.h"

#include <gmock/gmock.h>

namespace Kestrane::Tests {
namespace {

TEST(OrderedMapTest, NewKeysTakeTheMostRecentlyFreedPlaces) {
    OrderedMap<char, int> map{{'c', 1}, {'a', 2}, {'d', 3}, {'b', 4}};
    map.Set('c', 9);
    map.Remove('a');
    map.Remove('d');
    OrderedMap<char, int> copy = map;
    // Freed places are reused last first, and the copy inherits them: x takes the place of d, y
    // that of a, and z goes to the end.
    copy['x'] = 5;
    copy['y'] = 6;
    copy['z'] = 7;

    EXPECT_THAT(map.Keys(), testing::ElementsAre('c', 'b'));
    EXPECT_THAT(copy.Keys(), testing::ElementsAre('c', 'y', 'x', 'b', 'z'));
    EXPECT_THAT(copy.Values(), testing::ElementsAre(9, 6, 5, 4, 7));
    EXPECT_THROW(map.Add('c', 0), ArgumentError);
    EXPECT_THROW(map.At('a'), KeyNotFoundError);
}

TEST(OrderedSetTest, MayBeChangedOrClearedWhileItIsWalked) {
    OrderedSet<int> set{1, 2, 3, 2};
    std::vector<int> seen;
    for (const int value : set) {
        seen.push_back(value);
        if (value == 1) {
            // Added before 2 is removed, so the new values come after 3 instead of filling its
            // place.
            set.AddRange(std::vector{4, 5, 6, 7, 8, 9});
            set.Remove(2);
        } else if (value == 4) {
            set.Clear();
        }
    }
    EXPECT_THAT(seen, testing::ElementsAre(1, 3, 4));
}

}
}

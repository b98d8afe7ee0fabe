/*
 * Holds the parts of the key-value list that do not depend on its key and value types: splitting
 * written content into a key column and a value column, checking positions, and reporting a
 * missing key.
 */
#include "Core/Containers/KeyValueList.h"

namespace Kestrane::Core::Runtime::inline Containers {

std::optional<std::array<std::vector<ContentValue>, 2>> DrawableKeyValueList::ReadColumns(const ContentValue& content) {
    std::array<std::vector<ContentValue>, 2> columns;
    if (content.IsArray()) {
        for (const ContentValue& item : content.Items()) {
            const std::vector<ContentValue> pair = item.Items();
            if (pair.size() != 2) {
                item.Fail("expected [key, value]");
            }
            columns[0].push_back(pair[0]);
            columns[1].push_back(pair[1]);
        }
        // An empty array gives two empty columns rather than nothing, so reading it empties the
        // table.
        return columns;
    }

    int presentCount = 0;
    for (const auto& [name, list] : content.Members()) {
        if (name != "_serializedKeys" && name != "_serializedValues") {
            list.Fail("a table is written [[key, value], ...], or as _serializedKeys and _serializedValues");
        }
        // A null list counts as absent. With only one list present the result is nothing, and
        // `Read` then keeps the pairs it has.
        if (!list.IsNull()) {
            columns[name == "_serializedKeys" ? 0 : 1] = list.Items();
            ++presentCount;
        }
    }
    return presentCount == 2 ? std::optional(columns) : std::nullopt;
}

void DrawableKeyValueList::CheckPosition(int position, int end) {
    // `end` is exclusive: with 3 pairs, `At` passes 3 and accepts 0 to 2, while `Insert` passes 4
    // and also accepts 3, which appends.
    if (position < 0 || position >= end) {
        throw ArgumentOutOfRangeError("index");
    }
}

void DrawableKeyValueList::ThrowKeyNotFound(const std::string& key) {
    throw ArgumentOutOfRangeError("key", "The key " + key + " is not found");
}

}

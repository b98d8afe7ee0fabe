/*
 * Recovers enumeration names from a function signature and translates between names and numbers.
 * The constructor fills one slot for each value from `First` on, leaving it empty where there is
 * no name, and the lookups rely on that position. The slots are views into the signature, which
 * must therefore outlive them, as `__PRETTY_FUNCTION__` does.
 */
#include "Engine/Types/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace Kestrane::Engine {

EnumNames::EnumNames(std::string_view signature) {
    // The values stand in one bracketed list: "Scope::Name" where there is a name, else a cast number.
    std::string_view list = signature.substr(signature.find("Values = ") + std::string_view("Values = {").size());
    list = list.substr(0, list.size() - std::string_view("}]").size());
    std::size_t index = 0;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t at = 0; at <= list.size() && index < _names.size(); ++at) {
        // An imagined comma after the end closes the last item.
        const char letter = at < list.size() ? list[at] : ',';
        // Commas within angle brackets do not split: `Box<int, 2>::Red` is one item.
        depth += static_cast<int>(letter == '<') - static_cast<int>(letter == '>');
        if (letter == ',' && depth == 0) {
            std::string_view item = list.substr(start, at - start);
            // `Color::Red` leaves `Red`, while `(Color)7` leaves `7`, which is no name.
            item.remove_prefix(item.find_last_of(":) ") + 1);
            const bool isName = !item.empty() && std::isalpha(static_cast<unsigned char>(item.front())) != 0;
            _names[index++] = isName ? item : std::string_view();
            start = at + 1;
        }
    }
}

std::string EnumNames::Name(int value) const {
    return Names(value) ? std::string(_names[value - First]) : std::to_string(value);
}

bool EnumNames::Names(int value) const {
    return value >= First && value < First + Count && !_names[value - First].empty();
}

std::optional<int> EnumNames::Value(std::string_view name) const {
    const auto* found = std::ranges::find(_names, name);
    // Slots without a name are empty, so an empty name would match one of them.
    if (name.empty() || found == _names.end()) {
        return std::nullopt;
    }
    // Slot 3 stands for value 2, as slot 0 stands for -1.
    return First + static_cast<int>(found - _names.begin());
}

std::string EnumNames::List() const {
    std::string list;
    for (const std::string_view name : _names) {
        if (!name.empty()) {
            list += list.empty() ? "" : ", ";
            list += name;
        }
    }
    return list;
}

}

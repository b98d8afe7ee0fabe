#pragma once

#include "Engine/Base/Namespaces.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Kestrane::Engine {

/// The names of an enumeration's values from -1 to 46, read from what the compiler calls a function of them.
/// Values outside that range are written as numbers, and are none of the enumeration's as far as `Names` can tell.
class EnumNames {
public:
    template <class E>
    static const EnumNames& Of() {
        static const EnumNames names(Signature<E>(std::make_integer_sequence<int, Count>()));
        return names;
    }

    /// The value's name, or its number when it has none.
    std::string Name(int value) const;
    std::optional<int> Value(std::string_view name) const;
    /// Whether the number is one of the enumeration's values, as a number read for it must be.
    bool Names(int value) const;
    /// "A, B, C", for messages.
    std::string List() const;

private:
    static constexpr int First = -1;
    static constexpr int Count = 48;

    explicit EnumNames(std::string_view signature);

    template <auto... Values>
    static const char* SignatureOf() {
        return __PRETTY_FUNCTION__;
    }

    template <class E, int... Indices>
    static const char* Signature(std::integer_sequence<int, Indices...> /*indices*/) {
        return SignatureOf<static_cast<E>(First + Indices)...>();
    }

    std::array<std::string_view, Count> _names;
};

template <class E>
std::string EnumName(E value) {
    return EnumNames::Of<E>().Name(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumNames::Of<E>().Value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}

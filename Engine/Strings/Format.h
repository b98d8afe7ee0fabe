#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Types/EnumNames.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace Kestrane::Engine {

/// A number in the given style, always with "." and ",". A style is empty (the shortest text that reads back), a letter
/// with an optional digit count ("F1", "N0", "D2", "P0", "X"), or a picture of "0", "#", ".", "," and literal text with
/// optional sections for negative numbers and zero ("0.00", "+#;-#;"). Halves round away from zero.
std::string FormatNumber(long long value, std::string_view style);
std::string FormatNumber(float value, std::string_view style);
std::string FormatNumber(double value, std::string_view style);

/// A value as players and the log see it: "True" or "False", a number, an enumeration value's name, an
/// object's `ToString()`, and nothing for null.
template <class T>
std::string ToText(const T& value, std::string_view style = {}) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return FormatNumber(static_cast<long long>(value), style);
    } else if constexpr (std::floating_point<T>) {
        return FormatNumber(value, style);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::convertible_to<const T&, std::string>) {
        return std::string(value);
    } else if constexpr (requires { value.ToString(style); }) {
        return value.ToString(style);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (requires { *value; }) {
        return value ? ToText(*value, style) : std::string();
    } else if constexpr (requires { value[T::length() - 1]; }) {
        std::string text = "(";
        for (int axis = 0; axis < T::length(); ++axis) {
            text += (axis > 0 ? ", " : "") + ToText(value[axis], style);
        }
        return text + ")";
    } else {
        static_assert(std::is_polymorphic_v<T>, "Give this type a ToString().");
        return Required(AsObject(&value)).ToString();
    }
}

/// One argument of `Format`. It points at its value, so it must not outlive it.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value)
        : _value(&value), _toText([](const void* erased, std::string_view style) {
              return Engine::ToText(*static_cast<const T*>(erased), style);
          }) {}

    std::string ToText(std::string_view style) const { return _toText(_value, style); }

private:
    const void* _value;
    std::string (*_toText)(const void* value, std::string_view style);
};

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills "{index[,width][:style]}" items: `Format("{0} of {1:F1}", a, b)`. The format may come from content, may repeat
/// or skip arguments, and writes a brace as "{{" or "}}". Throws `FormatError` when it is malformed.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatArguments(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

}

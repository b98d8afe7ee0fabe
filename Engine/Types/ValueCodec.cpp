/*
 * Turns content into the engine's basic values: flags, text, vectors, rotations, colours,
 * rectangles, types and enum values. ValueCodec comes here for types that have neither a Read nor
 * a description of their own. Lists of numbers all pass through ReadNumbers, and bad input goes to
 * content.Fail, which the code relies on not to return.
 */
#include "Engine/Types/ValueCodec.h"

#include "Engine/Math/Math.h"

#include <fmt/format.h>

namespace Kestrane::Engine {
namespace {

/// A list of `fewest` to `Count` numbers; the missing ones are 0.
template <class Number, std::size_t Count>
std::array<Number, Count> ReadNumbers(const ContentValue& content, std::size_t fewest = Count) {
    const std::vector<ContentValue> items = content.Items();
    // The upper bound also keeps the loop below inside the array. With 2 to 3 numbers allowed, [1,
    // 2] gives 1, 2, 0, while [1] and [1, 2, 3, 4] fail.
    if (items.size() < fewest || items.size() > Count) {
        content.Fail(fmt::format("expected a list of {} numbers", Count));
    }
    std::array<Number, Count> numbers{};
    for (std::size_t index = 0; index < items.size(); ++index) {
        numbers[index] = items[index].As<Number>();
    }
    return numbers;
}

}

void ReadValue(bool& value, const ContentValue& content) {
    value = content.AsBool();
}

void ReadValue(std::string& value, const ContentValue& content) {
    value = content.AsText();
}

void ReadValue(Vector2& value, const ContentValue& content) {
    const auto [x, y] = ReadNumbers<float, 2>(content);
    value = {x, y};
}

void ReadValue(Vector3& value, const ContentValue& content) {
    // Two numbers are enough; z is then 0.
    const auto [x, y, z] = ReadNumbers<float, 3>(content, 2);
    value = {x, y, z};
}

void ReadValue(Vector4& value, const ContentValue& content) {
    const auto [x, y, z, w] = ReadNumbers<float, 4>(content);
    value = {x, y, z, w};
}

void ReadValue(Vector2Int& value, const ContentValue& content) {
    const auto [x, y] = ReadNumbers<int, 2>(content);
    value = {x, y};
}

void ReadValue(Vector3Int& value, const ContentValue& content) {
    const auto [x, y, z] = ReadNumbers<int, 3>(content, 2);
    value = {x, y, z};
}

void ReadValue(Quaternion& value, const ContentValue& content) {
    // A single number is a turn about Z alone. Three angles are taken in degrees and converted to
    // radians first.
    value = content.IsNumber() ? Math::RotationZ(content.As<float>()) : Quaternion(glm::radians(content.As<Vector3>()));
}

void ReadValue(Color& value, const ContentValue& content) {
    const std::optional<Color> color = Color::Parse(content.AsText());
    // Checked before the value is touched, so a bad colour leaves the old one in place.
    if (!color) {
        content.Fail("expected a colour, as #RRGGBB or #RRGGBBAA");
    }
    value = *color;
}

void ReadValue(Rect& value, const ContentValue& content) {
    const auto [x, y, width, height] = ReadNumbers<float, 4>(content);
    value = {x, y, width, height};
}

void ReadValue(RectInt& value, const ContentValue& content) {
    const auto [x, y, width, height] = ReadNumbers<int, 4>(content);
    value = {x, y, width, height};
}

void ReadValue(const TypeInfo*& value, const ContentValue& content) {
    // Only registered types are found; one that has merely been obtained counts as unknown.
    value = TypeTable::Find(content.AsText());
    if (!value) {
        content.Fail(fmt::format("unknown type '{}'", content.AsText()));
    }
}

int ReadEnum(const EnumNames& names, const ContentValue& content) {
    if (content.IsNumber()) {
        // A number that names no value would be carried on into code that knows only the named ones.
        const int value = content.As<int>();
        if (!names.Names(value)) {
            content.Fail(fmt::format("{} is none of {}", value, names.List()));
        }
        return value;
    }
    // Text has to be one of the enum's names. The empty result is caught before it is dereferenced
    // below.
    const std::optional<int> value = names.Value(content.AsText());
    if (!value) {
        content.Fail(fmt::format("'{}' is none of {}", content.AsText(), names.List()));
    }
    return *value;
}

}

#pragma once

#include "Engine/Json/JsonWriter.h"

#include <string>
#include <string_view>

namespace Kestrane::Tests {

/// The text of a level asset that has only this layout, as the content holds it: the layout is a string inside.
inline std::string LevelText(std::string_view id, std::string_view layout) {
    JsonWriter writer;
    writer.BeginObject();
    writer.Name("type");
    writer.Value("Level");
    writer.Name("id");
    writer.Value(id);
    writer.Name("_levelLayout");
    writer.Value(layout);
    writer.EndObject();
    return writer.Text();
}

}

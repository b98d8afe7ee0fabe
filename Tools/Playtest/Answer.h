/*
 * Writes one named member into the JSON object the writer has open.
 */
#pragma once

#include "Engine/Json/JsonWriter.h"

namespace Kestrane::Playtest {

template <class T>
void WriteMember(JsonWriter& answer, std::string_view name, const T& value) {
    answer.Name(name);
    answer.Value(value);
}

}

#pragma once

#include "Engine/Base/Namespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Kestrane::Engine {

/// Builds the text of one JSON value, token by token. Save files depend on its exact forms.
class JsonWriter {
public:
    enum class Formatting { Compact, Indented };

    explicit JsonWriter(Formatting formatting = Formatting::Compact);
    ~JsonWriter();

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Name(std::string_view name) { Value(name); }

    void Null();
    void Value(bool value);
    void Value(int value) { Value(static_cast<std::int64_t>(value)); }
    void Value(std::int64_t value);
    /// A real always shows that it is one ("2.0", "1E-05"). NaN and the infinities are written as strings.
    void Value(float value);
    void Value(double value);
    void Value(std::string_view value);
    void Value(const char* value) { Value(std::string_view(value)); }

    std::string Text() const;

private:
    struct Output;

    void Real(std::string text);

    std::unique_ptr<Output> _output;
};

}

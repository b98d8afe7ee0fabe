/*
 * Keeps the values in memory and mirrors them to a file that holds one flat JSON object. The
 * constructor loads that file once; from then on the getters look only at the map. A change goes
 * into the map first and then rewrites the whole file, so the map leads and the file follows.
 */
#include "Engine/Files/Preferences.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/DataFolder.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Json/JsonReader.h"
#include "Engine/Json/JsonWriter.h"
#include "Engine/Strings/Format.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Utf8.h"

namespace Kestrane::Engine {

Preferences::Preferences() : _path(DataFolder::PathOf("preferences.json")) {
    if (!FileSystem::FileExists(_path)) {
        return;
    }
    try {
        Read();
    } catch (const Error& error) {
        // `Read` fills the map as it goes, so a failure at the third key would leave the first two
        // in it. Clearing makes the run start from the defaults, not from part of a file.
        _values.Clear();
        Log::Guard(nullptr, [&] {
            Log::Warning(Format("The preferences are unreadable and are kept as '{0}': {1}",
                                FileSystem::SetAside(_path), error.what()));
        });
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    // `std::get_if` answers null for a null pointer as well as for the other kind, so one test
    // covers both.
    const int* value = std::get_if<int>(_values.Find(key));
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* value = std::get_if<std::string>(_values.Find(key));
    return value ? *value : defaultValue;
}

void Preferences::DeleteKey(const std::string& key) {
    // Removing a key that is not there leaves the file alone.
    if (_values.Remove(key)) {
        Write();
    }
}

void Preferences::Set(const std::string& key, const Value& value) {
    _values.Set(key, value);
    Write();
}

void Preferences::Read() {
    JsonReader reader(Utf8::FromBytes(FileSystem::ReadAll(_path)), JsonReader::Extent::WholeText);
    if (reader.Next().kind != JsonToken::Kind::BeginObject) {
        throw FormatError("The file does not hold an object.");
    }
    while (reader.Peek().kind == JsonToken::Kind::Name) {
        const std::string& key = reader.Next().text;
        const JsonToken& value = reader.Next();
        if (value.kind == JsonToken::Kind::Integer) {
            _values.Set(key, Parse<int>(value.text));
        } else if (value.kind == JsonToken::Kind::String) {
            _values.Set(key, value.text);
        } else {
            throw FormatError(Format("'{0}' is neither an integer nor a string.", key));
        }
    }
}

void Preferences::Write() const {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : _values) {
        writer.Name(key);
        // The visitor gets the plain int or string, which gives the two kinds of value that `Read`
        // accepts.
        std::visit([&](const auto& plain) { writer.Value(plain); }, value);
    }
    writer.EndObject();
    Log::Guard(nullptr, [&] { FileSystem::WriteAll(_path, writer.Text()); });
}

}

#pragma once

#include "Engine/Collections/OrderedMap.h"

#include <string>
#include <variant>

namespace Kestrane::Engine {

/// Small values kept by key in the data folder's "preferences.json": `Services::Get<Preferences>()`. Each change is
/// written at once; a write that fails is logged, and the value holds for this run. An unreadable file is set aside.
class Preferences {
public:
    Preferences();

    bool HasKey(const std::string& key) const { return _values.Contains(key); }
    /// The default also stands in for a value of the other kind.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void DeleteKey(const std::string& key);

private:
    using Value = std::variant<int, std::string>;

    void Set(const std::string& key, const Value& value);
    void Read();
    void Write() const;

    std::string _path;
    OrderedMap<std::string, Value> _values;
};

}

#pragma once

#include "Engine/Base/Namespaces.h"
#include "Engine/Json/JsonReader.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Kestrane::Engine {

/// Reads a manifest, or the record of a download, a few of its files at a time, so that one of thousands of files
/// takes no long frame: {"files": [FILE, ...], "KEY": VALUE, ...}. Each value is read whole by the JSON reader; only
/// where each ends is found here, by its brackets and strings.
class ManifestReader {
public:
    using Member = std::function<void(const std::string& key, JsonReader& value)>;
    using File = std::function<void(JsonReader& file)>;

    explicit ManifestReader(std::string text) : _text(std::move(text)) {}

    /// Hands each member but "files" to `member`, and each entry of "files" to `file`, each with a reader of that
    /// value, until it has read some `budget` bytes; answers whether the whole text has been read. Throws
    /// `FormatError`.
    bool Read(std::int64_t& budget, const Member& member, const File& file);

    /// The next token of a value handed out, if it is of that kind. Throws `FormatError`.
    static const std::string& Expect(JsonReader& value, JsonToken::Kind kind);
    /// The whole number that the value handed out is. Throws `FormatError`.
    static std::int64_t ReadInteger(JsonReader& value);

private:
    enum class Stage { Opening, Members, Files, Closed };

    void SkipSpace();
    /// Passes over what stands at `_at`, if it is `character`.
    bool Accept(char character);
    /// Where the value at `_at` ends.
    std::size_t EndOfValue() const;
    /// The value at `_at` read, and passed over.
    JsonReader TakeValue();

    std::string _text;
    std::size_t _at = 0;
    Stage _stage = Stage::Opening;
    bool _hasFiles = false;
};

}

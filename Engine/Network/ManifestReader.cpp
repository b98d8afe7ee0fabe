/*
 * Walks the text as a small state machine that can stop between steps and go on at the next call.
 * `_at` and `_stage` carry the place from one `Read` to the next: the opening brace, then members,
 * then the entries of "files", then members again up to the closing brace. Within a step,
 * `TakeValue` asks `EndOfValue` how far one value reaches and gives that piece its own
 * `JsonReader`. `Read` keeps the keys to itself and passes the other values to the callbacks in
 * the order of the text.
 */
#include "Engine/Network/ManifestReader.h"

#include "Engine/Strings/Parse.h"

namespace Kestrane::Engine {
namespace {

using TokenKind = JsonToken::Kind;

}

// The budget is tested only between steps, so a value is not cut short and the budget may end
// below zero.
bool ManifestReader::Read(std::int64_t& budget, const Member& member, const File& file) {
    while (budget > 0 && _stage != Stage::Closed) {
        const std::size_t start = _at;
        SkipSpace();
        switch (_stage) {
            case Stage::Opening:
                if (!Accept('{')) {
                    throw FormatError("The manifest is not a list of names, sizes and digests.");
                }
                _stage = Stage::Members;
                break;
            case Stage::Members: {
                if (Accept('}')) {
                    SkipSpace();
                    // Only spaces and comments may follow the closing brace, and "files" must have
                    // occurred, though its list may be empty.
                    if (_at != _text.size() || !_hasFiles) {
                        throw FormatError("The manifest is not a list of names, sizes and digests.");
                    }
                    _stage = Stage::Closed;
                    break;
                }
                JsonReader key = TakeValue();
                const std::string name = Expect(key, TokenKind::String);
                SkipSpace();
                if (!Accept(':')) {
                    throw FormatError("The manifest is not a list of names, sizes and digests.");
                }
                SkipSpace();
                // Only the list's opening bracket is passed here, so that its entries take a step
                // each and the budget can run out between them.
                if (name == "files") {
                    if (!Accept('[')) {
                        throw FormatError("The manifest is not a list of names, sizes and digests.");
                    }
                    _hasFiles = true;
                    _stage = Stage::Files;
                    break;
                }
                JsonReader value = TakeValue();
                member(name, value);
                SkipSpace();
                // A closing brace is left for the next step. The end of the text also gets through
                // here, and the next step fails in `TakeValue`, which finds no value.
                if (!Accept(',') && _at < _text.size() && _text[_at] != '}') {
                    throw FormatError("The manifest is not a list of names, sizes and digests.");
                }
                break;
            }
            case Stage::Files: {
                if (Accept(']')) {
                    SkipSpace();
                    if (!Accept(',') && _at < _text.size() && _text[_at] != '}') {
                        throw FormatError("The manifest is not a list of names, sizes and digests.");
                    }
                    _stage = Stage::Members;
                    break;
                }
                JsonReader value = TakeValue();
                file(value);
                SkipSpace();
                if (!Accept(',') && _at < _text.size() && _text[_at] != ']') {
                    throw FormatError("The manifest is not a list of names, sizes and digests.");
                }
                break;
            }
            case Stage::Closed: break;
        }
        // An entry `{"a":1},` is 8 bytes long and costs 9, so a budget of 5 ends at -4.
        budget -= static_cast<std::int64_t>(_at - start) + 1;
    }
    return _stage == Stage::Closed;
}

void ManifestReader::SkipSpace() {
    while (_at < _text.size()) {
        const std::string_view rest = std::string_view(_text).substr(_at);
        if (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\n' || rest.front() == '\r') {
            ++_at;
        } else if (rest.starts_with("//")) {
            const std::size_t end = rest.find('\n');
            _at = end == std::string_view::npos ? _text.size() : _at + end + 1;
        } else if (rest.starts_with("/*")) {
            const std::size_t end = rest.find("*/", 2);
            _at = end == std::string_view::npos ? _text.size() : _at + end + 2;
        } else {
            return;
        }
    }
}

bool ManifestReader::Accept(char character) {
    if (_at < _text.size() && _text[_at] == character) {
        ++_at;
        return true;
    }
    return false;
}

// Both kinds of bracket share one depth: in `[1,{"b":2}],` it goes 1, 2, 1, 0, and the value ends
// at the last comma.
std::size_t ManifestReader::EndOfValue() const {
    constexpr std::string_view EndsAWord = ",:}] \t\r\n/";
    int depth = 0;
    std::size_t index = _at;
    while (index < _text.size()) {
        const char character = _text[index];
        const std::string_view rest = std::string_view(_text).substr(index);
        if (character == '"') {
            for (++index; index < _text.size() && _text[index] != '"'; ++index) {
                // The character after a backslash is stepped over, so an escaped quote does not
                // end the string.
                index += _text[index] == '\\' ? 1 : 0;
            }
            if (index >= _text.size()) {
                break;
            }
            ++index;
        } else if (depth > 0 && (rest.starts_with("//") || rest.starts_with("/*"))) {
            const std::size_t end = rest.find(rest[1] == '/' ? "\n" : "*/", 2);
            if (end == std::string_view::npos) {
                break;
            }
            index += end + 2;
            continue;
        } else if (character == '{' || character == '[') {
            ++depth;
            ++index;
            continue;
        } else if (character == '}' || character == ']') {
            // At depth 0 this bracket belongs to the enclosing object or list: `12}` ends after
            // two characters.
            if (depth == 0) {
                return index;
            }
            --depth;
            ++index;
        } else if (depth == 0 && EndsAWord.find(character) != std::string_view::npos) {
            return index;
        } else {
            ++index;
            continue;
        }
        // Only a string or a closing bracket gets here; a bare word goes on, or `12` would end
        // after its first digit.
        if (depth == 0) {
            return index;
        }
    }
    // A bare word may end with the text, but an open bracket may not.
    if (depth == 0 && index == _text.size()) {
        return index;
    }
    throw FormatError("The manifest is not a list of names, sizes and digests.");
}

JsonReader ManifestReader::TakeValue() {
    const std::size_t end = EndOfValue();
    // An empty piece means that a comma or a closing bracket stands where a value belongs, or that
    // the text has run out.
    if (end == _at) {
        throw FormatError("The manifest is not a list of names, sizes and digests.");
    }
    JsonReader value(std::string_view(_text).substr(_at, end - _at), JsonReader::Extent::WholeText);
    _at = end;
    return value;
}

const std::string& ManifestReader::Expect(JsonReader& value, TokenKind kind) {
    if (value.Peek().kind != kind) {
        throw FormatError("The manifest is not a list of names, sizes and digests.");
    }
    return value.Next().text;
}

std::int64_t ManifestReader::ReadInteger(JsonReader& value) {
    return Parse<std::int64_t>(Expect(value, TokenKind::Integer));
}

}

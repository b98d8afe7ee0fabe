// The only file that sees the JSON library: the document, and the parts of `ContentValue` that look into it.
#include "Engine/Content/ContentDocument.h"

#include "Engine/Base/Services.h"
#include "Engine/Content/ContentFiles.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kestrane::Engine {
struct OpenDocuments {
    /// The content tree's generation that they were read at.
    std::optional<std::int64_t> generation;
    std::map<std::string, ContentDocument> byName;
    /// Those read before the tree last changed. What was read from them may still point into them, so they stay.
    std::vector<std::map<std::string, ContentDocument>> earlier;
};

namespace {

/// Everything that reads content recurses, so a file may nest only so far.
constexpr std::size_t DeepestContentNesting = 100;

/// Comments are allowed; the reader keeps its own stack, so a file that nests deeply cannot overflow ours.
constexpr unsigned ParseFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseIterativeFlag;

/// What finding a member of a root by its name later costs now, in bytes of text parsed: a root of tens of thousands
/// of members is indexed over frames as its text is parsed.
constexpr std::int64_t IndexingCost = 32;
/// What letting go of a document costs, in bytes of text parsed, beside its tree's memory: a thousand a frame.
constexpr std::int64_t LettingGoCost = 256;
/// How many bytes of a file are read in the time that one byte of its text is parsed: they are only copied, while the
/// text is taken apart into tokens.
constexpr std::int64_t ReadBytesPerTextByte = 8;
/// The most of a file read in one go.
constexpr std::int64_t LargestRead = 1 << 20;

std::int64_t parsedBytes = 0;

const rapidjson::Value& JsonOf(const void* json) {
    return *static_cast<const rapidjson::Value*>(json);
}

std::string_view TextOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

/// A list's item goes by its name or its type where it has one, which is easier to find than an index.
std::string ItemLabel(const rapidjson::Value& item, rapidjson::SizeType index) {
    for (const char* key : {"name", "type"}) {
        if (item.IsObject() && item.HasMember(key) && item[key].IsString()) {
            return item[key].GetString();
        }
    }
    return std::to_string(index);
}

std::optional<std::string> WayTo(const rapidjson::Value& from, const void* target) {
    if (&from == target) {
        return "";
    }
    if (from.IsArray()) {
        for (rapidjson::SizeType index = 0; index < from.Size(); ++index) {
            if (const auto rest = WayTo(from[index], target)) {
                return fmt::format("[{}]{}", ItemLabel(from[index], index), *rest);
            }
        }
    } else if (from.IsObject()) {
        for (const auto& member : from.GetObject()) {
            if (const auto rest = WayTo(member.value, target)) {
                return fmt::format(".{}{}", TextOf(member.name), *rest);
            }
        }
    }
    return std::nullopt;
}

/// The text from where the last piece of it stopped, behind a lead that brings a new reader back to the state that the
/// last one stopped in. Its places are the text's own, so those that the reader tells are.
class PieceStream {
public:
    using Ch = char;

    PieceStream(std::string_view lead, std::string_view text, std::size_t from)
        : _text(text), _from(from), _at(lead.data()), _end(lead.data() + lead.size()), _isInLead(true) {
        if (lead.empty()) {
            EnterText();
        }
    }

    // As a stream over a text in memory reads: a nought at its end.
    Ch Peek() const { return _at == _end ? '\0' : *_at; }
    Ch Take() {
        if (_at == _end) {
            return '\0';
        }
        const Ch taken = *_at++;
        if (_at == _end && _isInLead) {
            EnterText();
        }
        return taken;
    }
    std::size_t Tell() const { return _isInLead ? _from : static_cast<std::size_t>(_at - _text.data()); }

    // Only read: the text is parsed into strings of the document's own.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch /*unused*/) {}
    void Flush() {}
    std::size_t PutEnd(Ch* /*unused*/) { return 0; }

private:
    void EnterText() {
        _at = _text.data() + _from;
        _end = _text.data() + _text.size();
        _isInLead = false;
    }

    std::string_view _text;
    std::size_t _from;
    const Ch* _at;
    const Ch* _end;
    bool _isInLead;
};

}

struct ContentDocument::Tree {
    /// A list or an object that the text has opened and not yet closed, and how many items or members it has so far.
    struct Container {
        bool isObject = false;
        rapidjson::SizeType count = 0;
    };

    class Builder;

    /// Parses the next piece of `text`, some `budget` bytes of it, or indexes the root's members once it is parsed, and
    /// answers whether both are done. Throws `ContentError` naming the file `name` and the line if the text is
    /// malformed.
    bool Read(std::string_view name, std::string_view text, std::int64_t& budget);
    bool ReadPiece(std::string_view name, std::string_view text, std::int64_t& budget);
    bool Index(std::int64_t& budget);

    static std::unique_ptr<Tree> ReadWhole(std::string_view name, std::string_view text) {
        auto tree = std::make_unique<Tree>();
        std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();
        tree->Read(name, text, unlimited);
        return tree;
    }

    /// Built by its own handler, which keeps what the text has opened on its own stack from one piece to the next.
    rapidjson::Document json;
    /// The root's members by name, the first of each: the sprite index and the lists of assets are looked up by name
    /// thousands of times.
    std::unordered_map<std::string_view, const rapidjson::Value*> rootMembers;

    // How far the reading has come.
    std::vector<Container> open;
    std::size_t from = 0;
    bool isBegun = false;
    bool isParsed = false;
    std::size_t indexed = 0;
    bool isTooDeep = false;
};

/// Hands what the reader finds to the document's own handler, which builds the tree as a whole parse does, with the
/// counts of the text's own lists and objects. Once the piece has reached its end, it stops the reader just after a
/// value: a new reader goes on from there, behind a lead that opens as many lists and objects, each with one value that
/// is passed over, so that it is in the state that this one stopped in and reads the rest of the text as it would have.
class ContentDocument::Tree::Builder {
public:
    Builder(Tree& tree, const PieceStream& stream, std::size_t end, int leadValues)
        : _tree(tree), _stream(stream), _end(end), _leadValues(leadValues) {}

    /// Where the piece stopped, unless it went on to the end of the text.
    std::optional<std::size_t> Stop() const { return _stop; }

    bool Null() { return IsOfLead() || Ended(_tree.json.Null()); }
    bool Bool(bool value) { return IsOfLead() || Ended(_tree.json.Bool(value)); }
    bool Int(int value) { return IsOfLead() || Ended(_tree.json.Int(value)); }
    bool Uint(unsigned value) { return IsOfLead() || Ended(_tree.json.Uint(value)); }
    bool Int64(std::int64_t value) { return IsOfLead() || Ended(_tree.json.Int64(value)); }
    bool Uint64(std::uint64_t value) { return IsOfLead() || Ended(_tree.json.Uint64(value)); }
    bool Double(double value) { return IsOfLead() || Ended(_tree.json.Double(value)); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return IsOfLead() || Ended(_tree.json.RawNumber(text, length, copy));
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return IsOfLead() || Ended(_tree.json.String(text, length, copy));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        return IsOfLead() || _tree.json.Key(text, length, copy);
    }
    bool StartObject() { return IsOfLead() || (Opened(true) && _tree.json.StartObject()); }
    bool StartArray() { return IsOfLead() || (Opened(false) && _tree.json.StartArray()); }
    // The reader calls these before it takes the closing bracket, so the value ends just past it.
    bool EndObject(rapidjson::SizeType /*inThisPiece*/) { return Ended(_tree.json.EndObject(Closed()), 1); }
    bool EndArray(rapidjson::SizeType /*inThisPiece*/) { return Ended(_tree.json.EndArray(Closed()), 1); }

private:
    /// Whether this is the lead's, which the tree has already.
    bool IsOfLead() {
        if (_leadValues == 0) {
            return false;
        }
        --_leadValues;
        return true;
    }

    /// Stops the reader at the first list or object too deep: what follows it is never parsed, however long.
    bool Opened(bool isObject) {
        if (_tree.open.size() >= DeepestContentNesting) {
            _tree.isTooDeep = true;
            return false;
        }
        _tree.open.push_back({.isObject = isObject});
        return true;
    }

    rapidjson::SizeType Closed() {
        const rapidjson::SizeType count = _tree.open.back().count;
        _tree.open.pop_back();
        return count;
    }

    /// A value has ended `ahead` bytes past the stream's place: answers whether the reader goes on. The root's end is
    /// no place to stop, as the reader still looks at what follows it.
    bool Ended(bool /*isBuilt*/, std::size_t ahead = 0) {
        if (_tree.open.empty()) {
            return true;
        }
        ++_tree.open.back().count;
        const std::size_t at = _stream.Tell() + ahead;
        if (at < _end) {
            return true;
        }
        _stop = at;
        return false;
    }

    Tree& _tree;
    const PieceStream& _stream;
    std::size_t _end;
    int _leadValues;
    std::optional<std::size_t> _stop;
};

bool ContentDocument::Tree::Read(std::string_view name, std::string_view text, std::int64_t& budget) {
    if (!isParsed && (budget <= 0 || !ReadPiece(name, text, budget))) {
        return false;
    }
    return Index(budget);
}

bool ContentDocument::Tree::ReadPiece(std::string_view name, std::string_view text, std::int64_t& budget) {
    std::string lead;
    int leadValues = 0;
    if (isBegun) {
        for (const Container& container : open) {
            lead += container.isObject ? R"({"":)" : "[";
            leadValues += container.isObject ? 2 : 1;
        }
        lead += "null";
        ++leadValues;
    } else {
        // Past a byte order mark, as the library's own stream over a text in memory goes.
        rapidjson::MemoryStream memory(text.data(), text.size());
        const rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> marked(memory);
        from = memory.Tell();
        isBegun = true;
    }
    const std::size_t begun = from;
    const std::size_t end = static_cast<std::uint64_t>(budget) >= text.size() - from
                                ? std::numeric_limits<std::size_t>::max()
                                : from + static_cast<std::size_t>(budget);
    PieceStream stream(lead, text, from);
    Builder builder(*this, stream, end, leadValues);
    rapidjson::Reader reader;
    reader.Parse<ParseFlags>(stream, builder);
    from = builder.Stop().value_or(isTooDeep ? reader.GetErrorOffset() : text.size());
    budget -= static_cast<std::int64_t>(from - begun);
    parsedBytes += static_cast<std::int64_t>(from - begun);
    if (builder.Stop()) {
        return false;
    }
    if (isTooDeep) {
        // Refused as a whole tree that nests too deeply is, by the document; what was built of it goes with it.
        json.SetNull();
        open = {};
        isParsed = true;
        return true;
    }
    if (reader.HasParseError()) {
        const std::string_view before = text.substr(0, reader.GetErrorOffset());
        throw ContentError(fmt::format("{}: line {}: {}", name, std::ranges::count(before, '\n') + 1,
                                       rapidjson::GetParseError_En(reader.GetParseErrorCode())));
    }
    // The root is the one value left on the handler's stack, and becomes the document's.
    auto root = [](const rapidjson::Document& /*unused*/) { return true; };
    json.Populate(root);
    open = {};
    isParsed = true;
    return true;
}

bool ContentDocument::Tree::Index(std::int64_t& budget) {
    if (!json.IsObject()) {
        return true;
    }
    if (indexed == 0) {
        rootMembers.reserve(json.MemberCount());
    }
    for (; indexed < json.MemberCount(); ++indexed) {
        if (budget <= 0) {
            return false;
        }
        const auto& member = json.MemberBegin()[static_cast<std::ptrdiff_t>(indexed)];
        rootMembers.try_emplace(TextOf(member.name), &member.value);
        budget -= IndexingCost;
    }
    return true;
}

namespace {

/// The documents open for the content tree as it is: those read before it last changed are kept aside.
OpenDocuments& OpenInThisTree() {
    auto& open = Services::Get<OpenDocuments>();
    if (const std::int64_t generation = ContentFiles::Generation(); open.generation != generation) {
        if (!open.byName.empty()) {
            open.earlier.push_back(std::exchange(open.byName, {}));
        }
        open.generation = generation;
    }
    return open;
}

}

const ContentDocument& ContentDocument::Open(const std::string& name) {
    auto& documents = OpenInThisTree().byName;
    if (const auto found = documents.find(name); found != documents.end()) {
        return found->second;
    }
    std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();
    Opening(name).Step(unlimited);
    return documents.at(name);
}

std::int64_t ContentDocument::ParsedBytes() {
    return parsedBytes;
}

void ContentDocument::ReadAside(std::shared_ptr<OpenDocuments>& aside, const Action<>& read) {
    // The documents before stay where they are, so what points into them stays good.
    if (!aside) {
        aside = std::make_shared<OpenDocuments>();
    }
    Services::RunWith(aside, read);
}

bool ContentDocument::LetGoOf(std::shared_ptr<OpenDocuments>& aside, std::int64_t& budget) {
    // One at a time, those read before the tree last changed first.
    while (aside) {
        auto& documents = aside->earlier.empty() ? aside->byName : aside->earlier.back();
        if (documents.empty()) {
            if (aside->earlier.empty()) {
                aside.reset();
            } else {
                aside->earlier.pop_back();
            }
        } else if (budget <= 0) {
            return false;
        } else {
            documents.erase(documents.begin());
            budget -= LettingGoCost;
        }
    }
    return true;
}

ContentDocument::ContentDocument(std::string name, std::string_view text)
    : ContentDocument(name, Tree::ReadWhole(name, text)) {}

ContentDocument::ContentDocument(std::string name, std::unique_ptr<Tree> tree)
    : _name(std::move(name)), _tree(std::move(tree)), _scope{.document = this} {
    if (_tree->isTooDeep) {
        Root().Fail("the file nests too deeply");
    }
}

ContentDocument::~ContentDocument() = default;

/// The file's text, while it is read, and then the tree that it is parsed into.
struct ContentDocument::Opening::Reading {
    explicit Reading(std::ifstream opened) : file(std::move(opened)) {
        // Room for all of it, so that it is not copied as it grows.
        file->seekg(0, std::ios::end);
        text.reserve(static_cast<std::size_t>(std::max<std::streamoff>(file->tellg(), 0)));
        file->clear();
        file->seekg(0);
    }

    /// Goes on, and answers whether the tree is whole.
    bool Read(std::string_view name, std::int64_t& budget) {
        while (file) {
            if (budget <= 0) {
                return false;
            }
            const std::int64_t piece = std::min(
                LargestRead, budget > LargestRead / ReadBytesPerTextByte ? LargestRead : budget * ReadBytesPerTextByte);
            const std::size_t size = text.size();
            text.resize(size + static_cast<std::size_t>(piece));
            file->read(text.data() + size, piece);
            text.resize(size + static_cast<std::size_t>(file->gcount()));
            budget -= (file->gcount() + ReadBytesPerTextByte - 1) / ReadBytesPerTextByte;
            if (file->gcount() < piece) {
                file.reset();
            }
        }
        return tree->Read(name, text, budget);
    }

    /// The content tree's, when the file was found in it.
    std::int64_t generation = ContentFiles::Generation();
    std::optional<std::ifstream> file;
    std::string text;
    std::unique_ptr<Tree> tree = std::make_unique<Tree>();
};

ContentDocument::Opening::Opening(std::string name) : _name(std::move(name)) {}

ContentDocument::Opening::~Opening() = default;
ContentDocument::Opening::Opening(Opening&& other) noexcept = default;
ContentDocument::Opening& ContentDocument::Opening::operator=(Opening&& other) noexcept = default;

bool ContentDocument::Opening::Step(std::int64_t& budget) {
    if (_isDone) {
        return true;
    }
    auto& documents = OpenInThisTree().byName;
    if (!_reading && documents.contains(_name)) {
        _isDone = true;
        return true;
    }
    try {
        if (!_reading) {
            _reading = std::make_unique<Reading>(ContentFiles::Open(_name));
        }
        if (ContentFiles::Generation() != _reading->generation) {
            // What it read is of a tree that is no longer in use.
            _isDone = true;
        } else if (_reading->Read(_name, budget)) {
            documents.try_emplace(_name, _name, std::move(_reading->tree));
            _isDone = true;
        }
    } catch (...) {
        // A file that does not read keeps nothing of it: an opening stepped again reads it afresh, as each `Open` does.
        _reading.reset();
        throw;
    }
    if (_isDone) {
        _reading.reset();
    }
    return _isDone;
}

ContentValue ContentDocument::Root() const {
    return {static_cast<const rapidjson::Value*>(&_tree->json), _scope};
}

std::optional<const void*> ContentDocument::FindInRoot(const void* json, std::string_view key) const {
    if (json != &_tree->json || !_tree->json.IsObject()) {
        return std::nullopt;
    }
    const auto found = _tree->rootMembers.find(key);
    return found == _tree->rootMembers.end() ? nullptr : static_cast<const void*>(found->second);
}

std::string ContentDocument::PlaceOf(const void* json) const {
    const std::string way = WayTo(_tree->json, json).value_or("");
    return way.empty() ? "top level" : way.substr(way.starts_with('.') ? 1 : 0);
}

bool ContentValue::IsNull() const {
    return JsonOf(_json).IsNull();
}

bool ContentValue::IsBool() const {
    return JsonOf(_json).IsBool();
}

bool ContentValue::IsNumber() const {
    return JsonOf(_json).IsNumber();
}

bool ContentValue::IsString() const {
    return JsonOf(_json).IsString();
}

bool ContentValue::IsArray() const {
    return JsonOf(_json).IsArray();
}

bool ContentValue::IsObject() const {
    return JsonOf(_json).IsObject();
}

bool ContentValue::AsBool() const {
    if (!IsBool()) {
        Fail("expected true or false");
    }
    return JsonOf(_json).GetBool();
}

std::int64_t ContentValue::AsInteger(std::int64_t min, std::int64_t max) const {
    const rapidjson::Value& json = JsonOf(_json);
    if (!json.IsInt64() || json.GetInt64() < min || json.GetInt64() > max) {
        Fail(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return json.GetInt64();
}

double ContentValue::AsNumber() const {
    if (!IsNumber()) {
        Fail("expected a number");
    }
    return JsonOf(_json).GetDouble();
}

std::string_view ContentValue::AsText() const {
    if (!IsString()) {
        Fail("expected a text");
    }
    return TextOf(JsonOf(_json));
}

std::vector<ContentValue> ContentValue::Items() const {
    if (!IsArray()) {
        Fail("expected a list");
    }
    std::vector<ContentValue> items;
    items.reserve(JsonOf(_json).Size());
    for (const rapidjson::Value& item : JsonOf(_json).GetArray()) {
        items.emplace_back(&item, *_scope);
    }
    return items;
}

std::vector<std::pair<std::string_view, ContentValue>> ContentValue::Members() const {
    if (!IsObject()) {
        Fail("expected an object");
    }
    std::vector<std::pair<std::string_view, ContentValue>> members;
    members.reserve(JsonOf(_json).MemberCount());
    for (const auto& member : JsonOf(_json).GetObject()) {
        members.emplace_back(TextOf(member.name), ContentValue(&member.value, *_scope));
    }
    return members;
}

std::optional<ContentValue> ContentValue::Find(std::string_view key) const {
    if (!IsObject()) {
        Fail("expected an object");
    }
    if (const std::optional<const void*> found =
            _scope->document ? _scope->document->FindInRoot(_json, key) : std::nullopt) {
        return *found ? std::optional(ContentValue(*found, *_scope)) : std::nullopt;
    }
    for (const auto& member : JsonOf(_json).GetObject()) {
        if (TextOf(member.name) == key) {
            return ContentValue(&member.value, *_scope);
        }
    }
    return std::nullopt;
}

ContentValue ContentValue::operator[](std::string_view key) const {
    const std::optional<ContentValue> member = Find(key);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *member;
}

void ContentValue::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}: {}", _scope->document->Name(), _scope->document->PlaceOf(_json), problem));
}

}

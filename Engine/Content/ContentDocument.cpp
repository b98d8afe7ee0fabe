// The only file that sees the JSON library: the document, and the parts of `ContentValue` that look into it.
#include "Engine/Content/ContentDocument.h"

#include "Engine/Base/Services.h"
#include "Engine/Content/ContentFiles.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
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
constexpr int DeepestContentNesting = 100;

const rapidjson::Value& JsonOf(const void* json) {
    return *static_cast<const rapidjson::Value*>(json);
}

std::string_view TextOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

bool NestsDeeperThan(const rapidjson::Value& value, int levels) {
    if (value.IsArray()) {
        return levels == 0 || std::any_of(value.Begin(), value.End(), [levels](const rapidjson::Value& item) {
                   return NestsDeeperThan(item, levels - 1);
               });
    }
    return value.IsObject() &&
           (levels == 0 || std::any_of(value.MemberBegin(), value.MemberEnd(), [levels](const auto& member) {
                return NestsDeeperThan(member.value, levels - 1);
            }));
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

}

struct ContentDocument::Tree {
    rapidjson::Document json;
    /// The root's members by name, the first of each, made at the first lookup: the sprite index and the lists of
    /// assets are looked up by name thousands of times.
    mutable std::optional<std::unordered_map<std::string_view, const rapidjson::Value*>> rootMembers;
};

const ContentDocument& ContentDocument::Open(const std::string& name) {
    auto& open = Services::Get<OpenDocuments>();
    if (const std::int64_t generation = ContentFiles::Generation(); open.generation != generation) {
        if (!open.byName.empty()) {
            open.earlier.push_back(std::exchange(open.byName, {}));
        }
        open.generation = generation;
    }
    auto& documents = open.byName;
    const auto found = documents.find(name);
    return found != documents.end() ? found->second
                                    : documents.try_emplace(name, name, ContentFiles::Read(name)).first->second;
}

void ContentDocument::ReadAside(std::shared_ptr<OpenDocuments>& aside, const Action<>& read) {
    // The documents before stay where they are, so what points into them stays good.
    if (!aside) {
        aside = std::make_shared<OpenDocuments>();
    }
    Services::RunWith(aside, read);
}

ContentDocument::ContentDocument(std::string name, std::string_view text)
    : _name(std::move(name)), _tree(std::make_unique<Tree>()), _scope{.document = this} {
    constexpr unsigned Flags = rapidjson::kParseCommentsFlag | rapidjson::kParseIterativeFlag;
    if (_tree->json.Parse<Flags>(text.data(), text.size()).HasParseError()) {
        const std::string_view before = text.substr(0, _tree->json.GetErrorOffset());
        throw ContentError(fmt::format("{}: line {}: {}", _name, std::ranges::count(before, '\n') + 1,
                                       rapidjson::GetParseError_En(_tree->json.GetParseError())));
    }
    if (NestsDeeperThan(_tree->json, DeepestContentNesting)) {
        Root().Fail("the file nests too deeply");
    }
}

ContentDocument::~ContentDocument() = default;

ContentValue ContentDocument::Root() const {
    return {static_cast<const rapidjson::Value*>(&_tree->json), _scope};
}

std::optional<const void*> ContentDocument::FindInRoot(const void* json, std::string_view key) const {
    if (json != &_tree->json || !_tree->json.IsObject()) {
        return std::nullopt;
    }
    if (!_tree->rootMembers) {
        auto& members = _tree->rootMembers.emplace();
        members.reserve(_tree->json.MemberCount());
        for (const auto& member : _tree->json.GetObject()) {
            members.try_emplace(TextOf(member.name), &member.value);
        }
    }
    const auto found = _tree->rootMembers->find(key);
    return found == _tree->rootMembers->end() ? nullptr : static_cast<const void*>(found->second);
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

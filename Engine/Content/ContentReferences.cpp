// The parts of `ContentValue` that turn text into fields and objects.
#include "Engine/Content/AssetStore.h"
#include "Engine/Content/HierarchyReader.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestrane::Engine {
namespace {

/// Completes a path that stays inside its file of several assets.
std::string FullContentPath(std::string_view path, const ContentScope& scope) {
    // In a list file whose name before the suffix is "UI/Icons", "#Star" becomes "UI/Icons#Star".
    // A path that names its file, or a '#' path in another kind of file, is passed on unchanged.
    const std::string& file = scope.document->Name();
    if (path.starts_with('#') && file.ends_with(AssetStore::AssetListSuffix)) {
        return file.substr(0, file.size() - AssetStore::AssetListSuffix.size()) + std::string(path);
    }
    return std::string(path);
}

// Whatever the store throws is raised again through `Fail` on the referring value, so the error
// points at the place that holds the reference and not just at the asset that failed.
Object& LoadReferenced(const ContentValue& content, std::string_view path) {
    try {
        return AssetStore::Instance().Load(FullContentPath(path, content.Scope()));
    } catch (const Error& error) {
        content.Fail(error.what());
    }
}

Object& SelectReferenced(const ContentValue& content, Object& target, const TypeInfo& wanted) {
    Object* selected = SelectContent(&target, wanted);
    if (!selected) {
        content.Fail(fmt::format("{} is not a {}, nor has one", target.ToString(), wanted.Name()));
    }
    return *selected;
}

}

// The walk goes over the members of the content, not over the fields of the type, so a field that
// the content leaves out keeps the value it had.
void ContentValue::ReadFields(void* self, const TypeInfo& type, std::span<const std::string_view> otherKeys) const {
    for (const auto& [key, value] : Members()) {
        if (std::ranges::find(otherKeys, key) != otherKeys.end()) {
            continue;
        }
        const std::optional<BoundField> field = type.BindField(self, key);
        if (!field || !field->info->isSerialized) {
            std::string known;
            for (const BoundField& other : type.BindFields(self)) {
                known += other.info->isSerialized ? fmt::format(" {}", other.info->name) : "";
            }
            value.Fail(fmt::format("{} has no such field; it has:{}", type.Name(), known));
        }
        field->info->operations->read(field->address, value);
    }
}

Object* ContentValue::ReadReference(const TypeInfo& wanted) const {
    if (IsNull()) {
        return nullptr;
    }
    const std::string_view text = AsText();
    // Splits at the first colon: "./Icon:Image[1]" gives the path "./Icon" and the component
    // selector "Image[1]". Without a colon `find` gives `npos`, the path is the whole text, and
    // the selector step below is skipped.
    const std::string_view path = text.substr(0, text.find(':'));
    Object* target = nullptr;
    if (path.empty() || path.starts_with('.') || path.starts_with('/')) {
        target = &HierarchyReader::FindObject(*this, path);
    } else {
        target = &LoadReferenced(*this, path);
        // A `Ref` does not keep an asset alive, so the store must.
        AssetStore::Instance().Pin(*target);
    }
    // The path may lead to an asset instead of an object, so the owner is first selected as a
    // `GameObject`; the cast relies on that check.
    if (path.size() < text.size()) {
        auto& owner = static_cast<GameObject&>(SelectReferenced(*this, *target, TypeOf<GameObject>()));
        target = &HierarchyReader::FindComponent(*this, owner, text.substr(path.size() + 1));
    }
    return &SelectReferenced(*this, *target, wanted);
}

std::shared_ptr<Object> ContentValue::ReadShared(const TypeInfo& wanted) const {
    if (IsNull()) {
        return nullptr;
    }
    // Text names an asset that the store loads and shares; anything else describes an object in
    // place, made anew by each read.
    if (IsString()) {
        Object& target = LoadReferenced(*this, AsText());
        // Unlike `ReadReference`, this selects nothing from within the target: it must itself be
        // an asset of the wanted type.
        if (!Cast<Asset>(&target) || !wanted.IsInstance(&target)) {
            Fail(fmt::format("{} is not a {} asset", target.ToString(), wanted.Name()));
        }
        return Shared(&target);
    }

    std::shared_ptr<Object> object = AssetStore::CreateObject(*this, wanted);
    if (auto* asset = Cast<Asset>(object.get())) {
        // An asset written in place without an "id" is identified by its document's name, a colon
        // and its place there, which tells apart two in one file.
        const std::optional<ContentValue> id = Find("id");
        asset->SetIdentity(
            object->GetType().Name(),
            id ? id->As<std::string>() : _scope->document->Name() + ":" + _scope->document->PlaceOf(_json));
    }
    AssetStore::ReadObject(*this, *object);
    return object;
}

std::string ContentValue::ReadPath() const {
    std::string path = IsNull() ? "" : FullContentPath(AsText(), *_scope);
    // Null gives an empty path and is not looked up; any other path has to be known to the store.
    if (!IsNull() && !AssetStore::Instance().IsPath(path)) {
        Fail(fmt::format("there is no content '{}'", path));
    }
    return path;
}

}

/*
 * Turns keys into loaded content by asking the one `AssetStore` for a path and then for the object
 * at it. A queued `AssetLoad` takes the same route as a direct `Load`, only in a later frame.
 * Labels, the first scene and the list of all paths are read straight from content documents,
 * without loading what they name.
 */
#include "Engine/Content/Assets.h"

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

namespace Kestrane::Engine {

Object* SelectContent(Object* content, const TypeInfo& wanted) {
    if (wanted.IsInstance(content)) {
        return content;
    }
    const GameObject* object = Cast<GameObject>(content);
    return object ? object->FindComponent(wanted).Get() : nullptr;
}

void AssetLoad::Release() {
    _isReleased = true;
    _result.reset();
}

void AssetLoad::Run() {
    // A load released while still queued does no work, yet still ends as succeeded, with an empty
    // result. Asking for `Object` lets content of every type through, so a wrong type shows up
    // only as an empty `Result`.
    if (!_isReleased) {
        _result = Shared(&Assets::Load(_key, TypeOf<Object>()));
    }
}

Object& Assets::Load(std::string_view key, const TypeInfo& wanted) {
    AssetStore& store = AssetStore::Instance();
    // A key that the store has no path for is tried as a path itself.
    Object& content = store.Load(store.PathOf(key).value_or(std::string(key)));
    if (!SelectContent(&content, wanted)) {
        throw ContentError(fmt::format("'{}' is not a {}", key, wanted.Name()));
    }
    // Returns the whole content, not the component that matched; the template overload selects
    // that again.
    return content;
}

std::shared_ptr<AssetLoad> Assets::LoadAsync(std::string key) {
    auto load = std::make_shared<AssetLoad>(std::move(key));
    LoadingQueue::Add(load);
    return load;
}

bool Assets::Exists(std::string_view key) {
    return AssetStore::Instance().PathOf(key).has_value();
}

std::string Assets::IdOf(std::string_view key) {
    AssetStore& store = AssetStore::Instance();
    const std::optional<std::string> path = store.PathOf(key);
    // An unknown key is its own id, so references holding the same unknown key still compare
    // equal.
    return path ? store.IdOf(*path) : std::string(key);
}

std::vector<std::string> Assets::PathsWithLabel(std::string_view label) {
    const auto labels = ContentDocument::Open("Catalog.json").Root().Find("labels");
    const auto paths = labels ? labels->Find(label) : std::nullopt;
    return paths ? paths->As<std::vector<std::string>>() : std::vector<std::string>();
}

std::string Assets::FirstScene() {
    // Unlike a missing label, a missing `firstScene` throws.
    return ContentDocument::Open("Catalog.json").Root()["firstScene"].ReadPath();
}

std::vector<std::string> Assets::AllPaths() {
    std::vector<std::string> paths;
    for (const std::string_view suffix :
         {AssetStore::AssetSuffix, AssetStore::AssetListSuffix, AssetStore::TemplateSuffix}) {
        for (const std::string& file : ContentFiles::List(suffix)) {
            const std::string path = file.substr(0, file.size() - suffix.size());
            if (suffix != AssetStore::AssetListSuffix) {
                paths.push_back(path);
                continue;
            }
            // One list file holds many assets, one for each root member: a member `Sword` of the
            // list `Items` gives `Items#Sword`.
            for (const auto& member : ContentDocument::Open(file).Root().Members()) {
                paths.push_back(fmt::format("{}#{}", path, member.first));
            }
        }
    }
    return paths;
}

void Assets::ReleaseUnreferenced() {
    AssetStore::Instance().ReleaseUnreferenced();
}

bool Assets::RegisterImporter(std::string folder, Importer importer) {
    return AssetStore::Importers().emplace(std::move(folder), importer).second;
}

std::string AssetReferenceBase::AssetGUID() const {
    return IsSet() ? Assets::IdOf(_key) : std::string();
}

void AssetReferenceBase::Read(const ContentValue& content) {
    _key = content.ReadPath();
}

}

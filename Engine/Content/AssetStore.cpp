/*
 * Turns content paths into live assets and templates, and keeps them by path in `_entries`. `Load`
 * answers from there, or chooses a way of reading by which file exists. A JSON asset or a template
 * is entered before its fields are read, so that whatever is read on the way finds it there.
 * `_reading` is the stack of reads under way, by which ownership cycles are refused, and
 * `_justRead` lists what a failed read has to undo. The look-ups first call `FollowContentFiles`,
 * which drops what an older content tree gave.
 */
#include "Engine/Content/AssetStore.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Services.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/HierarchyReader.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestrane::Engine {
namespace {

/// What forgetting one entry costs, in bytes of text parsed: a few thousand a frame.
constexpr std::int64_t ForgettingCost = 64;

bool HasContentFile(std::string_view path, std::string_view suffix) {
    return ContentFiles::Find(fmt::format("{}{}", path, suffix)).has_value();
}

std::optional<std::string> PathOfAddress(std::string_view address) {
    if (ContentFiles::Find("Catalog.json")) {
        const auto addresses = ContentDocument::Open("Catalog.json").Root().Find("addresses");
        if (const auto path = addresses ? addresses->Find(address) : std::nullopt) {
            return path->As<std::string>();
        }
    }
    return std::nullopt;
}

}

AssetStore& AssetStore::Instance() {
    return Services::Get<AssetStore>();
}

void AssetStore::ReadAside(std::shared_ptr<AssetStore>& aside, const Action<>& read) {
    if (!aside) {
        aside = std::make_shared<AssetStore>();
    }
    // While `read` runs, `Instance` returns `aside` to whatever asks for the store, however deep
    // in the call; the former store is put back even if `read` throws.
    Services::RunWith(aside, read);
}

// One map for the whole process: stores made by `ReadAside` share it, and it outlasts
// `Services::DestroyAll`.
std::map<std::string, Assets::Importer>& AssetStore::Importers() {
    static std::map<std::string, Assets::Importer> importers;
    return importers;
}

std::shared_ptr<Object> AssetStore::CreateObject(const ContentValue& content, const TypeInfo& wanted) {
    const std::optional<ContentValue> typeName = content.Find("type");
    const TypeInfo& type = typeName ? *typeName->As<const TypeInfo*>() : wanted;
    if (!type.CanCreate()) {
        content.Fail(
            fmt::format("a {} cannot be created; \"type\" must name a concrete, registered type", type.Name()));
    }
    std::shared_ptr<Object> object = type.Create();
    // A component passes only where `Component` itself is wanted, not where a class derived from
    // it or an interface that it implements is.
    if (!wanted.IsInstance(object.get()) || (Cast<Component>(object.get()) && wanted != TypeOf<Component>())) {
        content.Fail(fmt::format("a {} cannot stand where a {} is expected", type.Name(), wanted.Name()));
    }
    return object;
}

void AssetStore::ReadObject(const ContentValue& content, Object& object) {
    static constexpr std::array<std::string_view, 2> Keys{"type", "id"};
    // The cast yields the address of the complete object, which is what `GetType` describes; the
    // `Object` part may lie elsewhere in it. Only assets have an "id" beside their "type", so
    // other objects pass just the first key.
    content.ReadFields(dynamic_cast<void*>(&object), object.GetType(),
                       std::span(Keys).first(Cast<Asset>(&object) ? 2 : 1));
    try {
        object.OnAfterDeserialize();
    } catch (const std::exception& error) {
        content.Fail(error.what());
    }
}

// Tries the key as a path, then as an address in the catalog, then as an id, so a path wins over
// an equal id.
std::optional<std::string> AssetStore::PathOf(std::string_view key) {
    FollowContentFiles();
    if (std::string path(key); IsPath(path)) {
        return path;
    }
    if (auto path = PathOfAddress(key)) {
        return path;
    }
    // Ids met by earlier reads are known already. The first unknown key costs a pass over all
    // paths; after that an unknown key is answered at once, until the content tree changes.
    if (!_pathsById.contains(key) && !_hasAllIds) {
        for (const std::string& path : Assets::AllPaths()) {
            _pathsById.try_emplace(IdOf(path), path);
        }
        _hasAllIds = true;
    }
    const auto found = _pathsById.find(key);
    return found == _pathsById.end() ? std::nullopt : std::optional(found->second);
}

bool AssetStore::IsPath(const std::string& path) {
    FollowContentFiles();
    // True does not promise that `Load` succeeds: a scene counts as a path, yet `Load` looks for
    // no scene file.
    if (_entries.contains(path) || FindAssetValue(path) || HasContentFile(path, TemplateSuffix) ||
        HasContentFile(path, SceneSuffix) || HasContentFile(path, "")) {
        return true;
    }
    if (!FindImporter(path)) {
        return false;
    }
    // An importer's folder says nothing about a single path, so the only test is to load it. On
    // success the asset stays in the store.
    try {
        Load(path);
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

// For a kept asset, the id it was given; for one still in JSON, its "id", read without loading it.
// Anything else, such as a template or a text, has its path as its id.
std::string AssetStore::IdOf(const std::string& path) {
    FollowContentFiles();
    if (const auto entry = _entries.find(path); entry != _entries.end() && entry->second.asset) {
        return entry->second.asset->Id();
    }
    const std::optional<ContentValue> content = FindAssetValue(path);
    return content ? (*content)["id"].As<std::string>() : path;
}

Object& AssetStore::Load(const std::string& path) {
    FollowContentFiles();
    if (const auto found = _entries.find(path); found != _entries.end()) {
        // A root that has been destroyed tests false, and the template is then read again.
        if (found->second.root) {
            return *found->second.root;
        }
        if (found->second.asset) {
            // The asset found may still be half read, further out in the same chain of reads.
            // Templates are returned without this check, as they may refer to each other in a
            // ring.
            RefuseCycle(path);
            return *found->second.asset;
        }
    }
    if (const std::optional<ContentValue> content = FindAssetValue(path)) {
        return ReadAsset(path, *content);
    }
    if (HasContentFile(path, TemplateSuffix)) {
        return ReadTemplate(path);
    }
    if (HasContentFile(path, "")) {
        return Keep(path, std::make_shared<TextAsset>(ContentFiles::Read(path)), path);
    }
    if (const Assets::Importer importer = FindImporter(path)) {
        if (std::shared_ptr<Asset> asset = importer(path)) {
            return Keep(path, std::move(asset), path);
        }
    }
    throw ContentError(fmt::format("there is no content '{}'", path));
}

void AssetStore::Pin(Object& object) {
    if (Cast<Asset>(&object) && std::ranges::find(_pinned, Shared(&object)) == _pinned.end()) {
        _pinned.push_back(Shared(&object));
    }
}

void AssetStore::ReleaseUnreferenced() {
    // Letting go of one asset may leave those that it held unreferenced.
    for (bool hasReleased = true; hasReleased;) {
        hasReleased = std::erase_if(_entries, [](const auto& entry) {
                          // A count of 1 means that only this entry holds it. Pinned assets count
                          // at least 2, and a template's entry has no asset and counts 0, so both
                          // stay.
                          const std::shared_ptr<Asset>& asset = entry.second.asset;
                          const bool isUnreferenced = asset.use_count() == 1;
                          if (isUnreferenced) {
                              Log::Guard(asset.get(), [&asset] { asset->OnUnload(); });
                          }
                          return isUnreferenced;
                      }) > 0;
    }
}

void AssetStore::ReleaseAll() {
    // The entries are moved out first, so that `OnUnload` finds the store already without them.
    for (const auto& entry : std::exchange(_entries, {})) {
        if (Asset* asset = entry.second.asset.get()) {
            Log::Guard(asset, [asset] { asset->OnUnload(); });
        }
    }
    _pinned.clear();
}

bool AssetStore::Forget(std::int64_t& budget) {
    // The templates read at an earlier generation, then each entry with all that it holds, one at a time: the asset
    // and the template of one have nothing to do with those of another.
    while (!_earlierTemplates.empty() || !_entries.empty() || !_pathsById.empty()) {
        // Checked before each step, so the last one may overdraw: a budget of 100 forgets two
        // entries and ends at -28. An empty store answers true even with no budget left.
        if (budget <= 0) {
            return false;
        }
        if (!_earlierTemplates.empty()) {
            if (const Ref<GameObject> root = _earlierTemplates.back()) {
                root->DestroyImmediate();
            }
            _earlierTemplates.pop_back();
        } else if (!_entries.empty()) {
            const auto forgotten = _entries.extract(_entries.begin());
            if (forgotten.mapped().root) {
                forgotten.mapped().root->DestroyImmediate();
            }
            if (Asset* asset = forgotten.mapped().asset.get()) {
                Log::Guard(asset, [asset] { asset->OnUnload(); });
            }
        } else {
            _pathsById.erase(_pathsById.begin());
        }
        budget -= ForgettingCost;
    }
    _pinned.clear();
    _hasAllIds = false;
    return true;
}

void AssetStore::FollowContentFiles() {
    const std::int64_t generation = ContentFiles::Generation();
    // Never halfway through a read, whose parts must come from one tree.
    if (_generation == generation || !_reading.empty()) {
        return;
    }
    _generation = generation;
    for (const auto& [path, entry] : std::exchange(_entries, {})) {
        if (entry.root) {
            // Entries hold templates weakly, so they are noted here for `Forget` to destroy later.
            // Assets need no such list, being owned by whoever still uses them.
            _earlierTemplates.push_back(entry.root);
        }
    }
    _pathsById.clear();
    _hasAllIds = false;
}

std::optional<ContentValue> AssetStore::FindAssetValue(const std::string& path) {
    // "Data/Items" is the whole of "Data/Items.asset.json", while "Data/Items#Sword" is the value
    // under "Sword" in "Data/Items.assets.json".
    const std::size_t hash = path.find('#');
    const std::string file =
        fmt::format("{}{}", path.substr(0, hash), hash == std::string::npos ? AssetSuffix : AssetListSuffix);
    if (!ContentFiles::Find(file)) {
        return std::nullopt;
    }
    const ContentValue root = ContentDocument::Open(file).Root();
    return hash == std::string::npos ? root : root.Find(std::string_view(path).substr(hash + 1));
}

Assets::Importer AssetStore::FindImporter(std::string_view path) {
    // The first matching folder in sorted order wins, so "Art/" is chosen over "Art/Icons/" for a
    // path that starts with both.
    for (const auto& [folder, importer] : Importers()) {
        if (path.starts_with(folder)) {
            return importer;
        }
    }
    return nullptr;
}

Object& AssetStore::ReadAsset(const std::string& path, const ContentValue& content) {
    const std::shared_ptr<Asset> asset = Cast<Asset>(CreateObject(content, TypeOf<Asset>()));
    const auto id = content["id"].As<std::string>();
    if (id.empty()) {
        content["id"].Fail("an id cannot be empty");
    }
    // The first path to claim an id owns it. Reading the same path again finds itself as the owner
    // and passes; this is settled before `Keep`, so a refused asset leaves no entry.
    if (const std::string& owner = _pathsById.try_emplace(id, path).first->second; owner != path) {
        content["id"].Fail(fmt::format("'{}' has the same id", owner));
    }
    Keep(path, asset, id);
    Read(path, [&] { ReadObject(content, *asset); });
    return *asset;
}

Object& AssetStore::ReadTemplate(const std::string& path) {
    // The objects exist before any field is read, so templates and assets may refer to each other.
    HierarchyReader reader;
    GameObject& root = reader.BuildTemplate(path);
    _entries[path].root = &root;
    Read(path, [&reader] { reader.ReadComponents(); });
    return root;
}

Asset& AssetStore::Keep(const std::string& path, std::shared_ptr<Asset> asset, std::string id) {
    // "Data/Items#Sword" is named "Sword". Without a separator, `npos + 1` wraps to 0 and the
    // whole path is the name.
    asset->SetIdentity(path.substr(path.find_last_of("/#") + 1), std::move(id));
    return *(_entries[path].asset = std::move(asset));
}

void AssetStore::RefuseCycle(const std::string& path) const {
    // Assets own each other, so they must form no ring. A template between them breaks one, being held weakly.
    for (auto reading = _reading.rbegin(); reading != _reading.rend() && _entries.at(*reading).asset; ++reading) {
        if (*reading == path) {
            throw ContentError(fmt::format("'{}' refers to itself, in a cycle", path));
        }
    }
}

// Nested reads leave their paths in `_justRead` even when they succeed. If A reads B and then C
// fails, C is forgotten first, and as the error passes through A, so are A and B. Texts and
// imported assets are kept without `Read`, so they survive this.
void AssetStore::Read(const std::string& path, const Action<>& read) {
    const auto firstRead = std::ssize(_justRead);
    _justRead.push_back(path);
    _reading.push_back(path);
    try {
        read();
    } catch (const std::exception&) {
        // What was read meanwhile may point at the half-read content.
        for (const std::string& spoilt : std::span(_justRead).subspan(firstRead)) {
            if (const Ref<GameObject> root = _entries[spoilt].root) {
                root->DestroyImmediate();
            }
            _entries.erase(spoilt);
        }
        _justRead.resize(firstRead);
        _reading.pop_back();
        throw;
    }
    _reading.pop_back();
    // Only when the outermost read has succeeded is everything under it complete, and no longer to
    // be undone.
    if (_reading.empty()) {
        _justRead.clear();
    }
}

}

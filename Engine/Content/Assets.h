#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/AsyncOperation.h"
#include "Engine/Types/TypeInfo.h"

namespace Kestrane::Engine {

class GameObject;
class SceneObject;

/// How loaded content is held: a template, or a component of one, by `Ref`; an asset by shared pointer.
template <class T>
using Loaded = std::conditional_t<std::is_base_of_v<SceneObject, T>, Ref<T>, std::shared_ptr<T>>;

/// `content` as `T`; for a template, its root or the root's first component of that type. Empty if it is neither.
Object* SelectContent(Object* content, const TypeInfo& wanted);

template <class T>
Loaded<T> SelectContent(Object* content) {
    return ObjectHandle<Loaded<T>>::FromTarget(Cast<T>(SelectContent(content, TypeOf<T>())));
}

/// One counted hold on an asset or a template that is being loaded.
class AssetLoad final : public AsyncOperation {
public:
    explicit AssetLoad(std::string key) : _key(std::move(key)) {}

    /// Empty until it has succeeded, and after `Release`.
    template <class T>
    Loaded<T> Result() const {
        return SelectContent<T>(_result.get());
    }

    void Release();

private:
    void Run() override;

    std::string _key;
    std::shared_ptr<Object> _result;
    bool _isReleased = false;
};

/// The store of assets and templates. A key is a content path, an address of `Catalog.json` or an asset's id.
/// Templates stay loaded for the run; an asset stays until `ReleaseUnreferenced` finds nobody holding it.
class Assets {
public:
    /// Makes the asset for a path under its folder; throws if there is none.
    using Importer = std::shared_ptr<Asset> (*)(const std::string& path);

    /// Throws `ContentError` if it is missing, wrong or not a `T`.
    template <class T>
    static Loaded<T> Load(std::string_view key) {
        return SelectContent<T>(&Load(key, TypeOf<T>()));
    }
    static Object& Load(std::string_view key, const TypeInfo& wanted);
    static std::shared_ptr<AssetLoad> LoadAsync(std::string key);

    static bool Exists(std::string_view key);
    /// The id of what a key names, without loading it. A template's or a scene's id is its path.
    static std::string IdOf(std::string_view key);
    static std::vector<std::string> PathsWithLabel(std::string_view label);
    /// The scene that the game starts in.
    static std::string FirstScene();
    /// The path of every asset and template that is written as JSON.
    static std::vector<std::string> AllPaths();

    static void ReleaseUnreferenced();

    /// For pictures, sounds and fonts, whose paths start with `folder` ("Art/"). Call it from a static initialiser.
    static bool RegisterImporter(std::string folder, Importer importer);
};

/// What every `AssetReference` is, whatever it names.
class AssetReferenceBase {
public:
    AssetReferenceBase() = default;
    explicit AssetReferenceBase(std::string key) : _key(std::move(key)) {}

    bool IsSet() const { return !_key.empty(); }
    const std::string& Key() const { return _key; }
    /// The id of what it names; empty if it is not set.
    std::string AssetGUID() const;
    std::shared_ptr<AssetLoad> LoadAsync() const { return Assets::LoadAsync(_key); }

    bool operator==(const AssetReferenceBase& other) const { return AssetGUID() == other.AssetGUID(); }

    void Read(const ContentValue& content);

private:
    std::string _key;
};

/// Names an asset or a template (`AssetReference<GameObject>`) without loading it. Content writes its path.
template <class T>
class AssetReference : public AssetReferenceBase {
public:
    using AssetReferenceBase::AssetReferenceBase;
};

}

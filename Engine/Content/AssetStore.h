#pragma once

#include "Engine/Content/Assets.h"
#include "Engine/Content/ContentDocument.h"

#include <map>
#include <optional>
#include <vector>

namespace Kestrane::Engine {

/// What stands behind `Assets`: finds, reads and keeps assets and templates.
class AssetStore {
public:
    static constexpr std::string_view SceneSuffix = ".scene.json";
    static constexpr std::string_view TemplateSuffix = ".template.json";
    static constexpr std::string_view AssetSuffix = ".asset.json";
    static constexpr std::string_view AssetListSuffix = ".assets.json";

    static AssetStore& Instance();
    /// Runs `read` on the store `aside`, made empty when it is, and kept there for the next call. The store before it
    /// is left as it was.
    static void ReadAside(std::shared_ptr<AssetStore>& aside, const Action<>& read);
    static std::map<std::string, Assets::Importer>& Importers();

    /// An object of the value's "type", or of `wanted` if it names none.
    static std::shared_ptr<Object> CreateObject(const ContentValue& content, const TypeInfo& wanted);
    static void ReadObject(const ContentValue& content, Object& object);

    /// The path that a key stands for; nothing if it names no content.
    std::optional<std::string> PathOf(std::string_view key);
    bool IsPath(const std::string& path);
    std::string IdOf(const std::string& path);
    /// A path's asset or template.
    Object& Load(const std::string& path);
    /// Keeps an asset for the rest of the run.
    void Pin(Object& object);
    void ReleaseUnreferenced();
    void ReleaseAll();

private:
    struct Entry {
        std::shared_ptr<Asset> asset;
        Ref<GameObject> root;
    };

    /// The JSON of the asset at `path`, if it is written so.
    static std::optional<ContentValue> FindAssetValue(const std::string& path);
    static Assets::Importer FindImporter(std::string_view path);

public:
    /// Lets go of every asset, and destroys every template, that it holds: some `budget` bytes of text's worth, taken
    /// from it, so that a store of tens of thousands goes over frames. Answers whether it holds nothing.
    bool Forget(std::int64_t& budget);

private:
    /// Once the content tree has changed, what it read before is not what the tree now holds: it reads every path
    /// again from then on. What has been handed out stays as it is with its holders, templates too.
    void FollowContentFiles();
    Object& ReadAsset(const std::string& path, const ContentValue& content);
    Object& ReadTemplate(const std::string& path);
    Asset& Keep(const std::string& path, std::shared_ptr<Asset> asset, std::string id);
    void RefuseCycle(const std::string& path) const;
    /// Runs the reading of `path`; if it fails, everything that was read for it is forgotten.
    void Read(const std::string& path, const Action<>& read);

    std::map<std::string, Entry, std::less<>> _entries;
    std::map<std::string, std::string, std::less<>> _pathsById;
    std::vector<std::shared_ptr<Object>> _pinned;
    /// The paths being read, outermost first, and all that have been read since the outermost began.
    std::vector<std::string> _reading;
    std::vector<std::string> _justRead;
    bool _hasAllIds = false;
    /// The content tree's generation that what it holds was read at.
    std::optional<std::int64_t> _generation;
    /// Those read at an earlier generation, which it destroys with its own when it forgets all.
    std::vector<Ref<GameObject>> _earlierTemplates;
};

}

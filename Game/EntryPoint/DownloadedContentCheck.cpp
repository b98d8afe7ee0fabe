#include "Game/EntryPoint/DownloadedContentCheck.h"

#include "Core/Core.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/ContentTrial.h"
#include "Engine/Rendering/Pixels.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Font.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/ChipGenerationRuleBase.h"
#include "Match3/Grid/GridZoneComponent.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/SynchronizableRoot.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline EntryPoint {
namespace {

/// The name less its kind, as content is asked for.
std::optional<std::string> PathOf(const std::string& name, std::string_view suffix) {
    return name.ends_with(suffix) ? std::optional(name.substr(0, name.size() - suffix.size())) : std::nullopt;
}

/// The template that a layout names by its origin id, which must carry a `T`.
template <class T>
void RequireOrigin(const LevelBuilderOriginsFactory& origins, const NodePtr& id, std::string_view what) {
    const int origin = LevelBuilderOriginsFactory::ReadOriginId(id);
    const Ref<GameObject> found = origins.TryGetOrigin(origin);
    if (!found || !found->GetComponent<T>()) {
        throw FormatError(fmt::format("{} is of origin {}, which is no {}", what, origin, ShortTypeName(typeid(T))));
    }
}

void RequireChipOrigins(const LevelBuilderOriginsFactory& origins, const DictionaryNode& weights) {
    for (const NodePtr& item : *weights.GetList("Items")) {
        RequireOrigin<ChipComponent>(origins, NodeAs<DictionaryNode>(item).GetNode("OriginId"), "a chip to generate");
    }
}

/// What the build stages need of the layout to build a board from it: cells to place, and templates for all that it
/// places and generates.
void CheckBoard(const DictionaryNode& layout) {
    const auto origins = Assets::Load<LevelBuilderOriginsFactory>("Board/Origins");
    const auto grid = layout.GetDictionary("GridSystem");
    if (grid->GetValue<int>("width") <= 0 || grid->GetValue<int>("height") <= 0) {
        throw FormatError("the board has no cells");
    }
    for (const NodePtr& root : *grid->GetList("SynchronizableRoots")) {
        RequireOrigin<SynchronizableRoot>(*origins, NodeAs<DictionaryNode>(root).GetNode("Factory"), "a cell");
    }
    for (const NodePtr& zone : *layout.GetDictionary("GridZoneSystem")->GetList("Zones")) {
        RequireOrigin<GridZoneComponent>(*origins, NodeAs<DictionaryNode>(zone).GetNode("Factory"), "a zone");
    }
    for (const NodePtr& element : *layout.GetDictionary("GenerationSystem")->GetList("rules")) {
        const auto rule = NodeAs<DictionaryNode>(element).GetDictionary("Object")->GetDictionary("ChipRule");
        RequireOrigin<ChipGenerationRuleBase>(*origins, rule->GetNode("Factory"), "a generation rule");
        for (const auto& [key, fields] : *rule->GetDictionary("Object")) {
            if (key == "chipWeights" || key == "chipPrefabs") {
                RequireChipOrigins(*origins, NodeAs<DictionaryNode>(fields));
            }
        }
    }
    for (const NodePtr& variation :
         *layout.GetDictionary("PredefinedVariativeChipGenerationSystem")->GetList("ChipsVariationCollection")) {
        RequireChipOrigins(*origins, *NodeAs<DictionaryNode>(variation).GetDictionary("ChipWeights"));
    }
}

/// As the level builder reads it, and with what the content tests ask of the shipped levels.
void CheckLevel(const Level& level) {
    if (level.Goals().empty()) {
        throw FormatError("the level has no goals, so it cannot be won");
    }
    if (level.LevelLayout().empty()) {
        return;
    }
    MemoryStream stream(level.LevelLayout());
    try {
        const NodePtr layout = JsonNodeSerializer().Deserialize(stream);
        if (!std::dynamic_pointer_cast<DictionaryNode>(layout)) {
            throw FormatError("it is not a JSON object");
        }
        CheckBoard(NodeAs<DictionaryNode>(layout));
    } catch (const Error& error) {
        throw FormatError(fmt::format("the level's layout cannot be read: {}", error.what()));
    }
}

void CheckAsset(const std::string& path) {
    if (const auto* level = Cast<Level>(&Assets::Load(path, TypeOf<Object>()))) {
        CheckLevel(*level);
    }
}

void CheckFile(const std::string& name) {
    if (name == Sprite::Index) {
        for (const auto& [sprite, entry] : ContentDocument::Open(name).Root().Members()) {
            Assets::Load<Sprite>(sprite);
        }
    } else if (name.ends_with(".png")) {
        // As a page is read when it is first drawn.
        Pixels::DecodePng(ContentFiles::Read(name));
    } else if (const auto sound = name.starts_with("Sounds/") ? PathOf(name, ".wav") : std::nullopt) {
        // As a sound is read when it is first heard.
        Assets::Load<AudioClip>(*sound)->ReadSamples();
    } else if (const auto font = name.starts_with("Fonts/") ? PathOf(name, ".ttf") : std::nullopt) {
        Assets::Load<Font>(*font);
    } else if (const auto scene = PathOf(name, AssetStore::SceneSuffix)) {
        ContentTrial::ReadScene(*scene);
    } else if (const auto placed = PathOf(name, AssetStore::TemplateSuffix)) {
        Assets::Load(*placed, TypeOf<GameObject>());
    } else if (const auto asset = PathOf(name, AssetStore::AssetSuffix)) {
        CheckAsset(*asset);
    } else if (const auto list = PathOf(name, AssetStore::AssetListSuffix)) {
        for (const auto& [member, value] : ContentDocument::Open(name).Root().Members()) {
            CheckAsset(fmt::format("{}#{}", *list, member));
        }
    } else if (name.ends_with(".json")) {
        ContentDocument::Open(name);
    }
}

}

void DownloadedContentCheck::Check(const std::string& folder, const std::vector<std::string>& names) {
    ContentTrial::Run(folder, [&names] {
        for (const std::string& name : names) {
            try {
                CheckFile(name);
            } catch (const std::exception& error) {
                throw ContentError(fmt::format("'{}' does not read as content: {}", name, error.what()));
            }
        }
    });
}

}

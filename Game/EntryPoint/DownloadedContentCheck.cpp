#include "Game/EntryPoint/DownloadedContentCheck.h"

#include "Core/Core.h"
#include "Core/DependencyInjection/DependencyInstaller.h"
#include "Core/DependencyInjection/SceneContext.h"
#include "Core/SceneLoading/SceneRoot.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/ContentTrial.h"
#include "Engine/Rendering/Pixels.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Font.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelLayoutReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Kestrane::Game::Runtime::inline EntryPoint {
namespace {

/// The name less its kind, as content is asked for.
std::optional<std::string> PathOf(const std::string& name, std::string_view suffix) {
    return name.ends_with(suffix) ? std::optional(name.substr(0, name.size() - suffix.size())) : std::nullopt;
}

/// As the level builder reads it, and with what the content tests ask of the shipped levels. Loading the level has
/// read its layout as the build stages will; this adds the pieces that the board is built from.
void CheckLevel(const Level& level) {
    if (level.Goals().empty()) {
        throw FormatError("the level has no goals, so it cannot be won");
    }
    if (const auto& layout = level.LayoutDocument()) {
        try {
            LevelLayoutReader::CheckPieces(*layout,
                                           *Assets::Load<LevelBuilderOriginsFactory>(LevelLayoutReader::OriginsPath));
        } catch (const Error& error) {
            throw Level::LayoutError(error);
        }
    }
}

/// What the loader starts a scene from: the root marked as its context, with the context and the installers on it.
void CheckContextRoot(Scene& scene) {
    Ref<SceneRoot> contextRoot;
    for (const Ref<GameObject>& root : scene.RootObjects()) {
        for (const Ref<SceneRoot>& marker : root->GetComponentsInChildren<SceneRoot>(Inactive::Include)) {
            if (marker->RootType() == SceneRootType::Context && !contextRoot) {
                contextRoot = marker;
            }
        }
    }
    if (!contextRoot) {
        throw FormatError("the scene has no context root, which the loader starts it from");
    }
    const Ref<SceneContext> context = contextRoot->GetGameObject()->GetComponent<SceneContext>();
    if (!context) {
        throw FormatError("the scene's context root has no SceneContext");
    }
    if (context->Installers().empty() ||
        std::ranges::any_of(context->Installers(), [](const Ref<DependencyInstaller>& each) { return !each; })) {
        throw FormatError("the scene's context has no installers to run");
    }
}

void CheckAsset(const std::string& path) {
    if (const auto* level = Cast<Level>(&Assets::Load(path, TypeOf<Object>()))) {
        CheckLevel(*level);
    }
}

/// The sound of that name, if it is a sound's file.
std::optional<std::string> SoundOf(const std::string& name) {
    return name.starts_with("Sounds/") ? PathOf(name, ".wav") : std::nullopt;
}

/// The pixels of a picture page, read from its head alone. One larger than the game's own would keep a frame waiting on
/// its decode, so it is refused before it is decoded.
std::int64_t PagePixels(const std::string& name) {
    const Vector2Int size = Pixels::PngSize(ContentFiles::Read(name, Pixels::PngHeadSize));
    const std::int64_t pixels = std::int64_t{size.x} * size.y;
    if (pixels > Sprite::PageMaxPixels) {
        throw FormatError(fmt::format("the page is {}x{}, more than the {} pixels that a page may hold", size.x, size.y,
                                      Sprite::PageMaxPixels));
    }
    return pixels;
}

/// Reads a file as the game does, but for the text of a JSON file, the sprite index, the lists of assets, the pages and
/// the sounds, and answers whether it is a kind of file that the game reads further. `firstScene` is the scene that the
/// game started from, before the label's files were laid over its own.
bool CheckFile(const std::string& name, const std::string& firstScene) {
    if (const auto font = name.starts_with("Fonts/") ? PathOf(name, ".ttf") : std::nullopt) {
        Assets::Load<Font>(*font);
    } else if (const auto scene = PathOf(name, AssetStore::SceneSuffix)) {
        // The first scene is opened as it is, before the loader exists; the loader starts every other one. A label's
        // catalogue that names another one first does not spare that one the check.
        ContentTrial::ReadScene(*scene, *scene == firstScene ? Action<Scene&>() : &CheckContextRoot);
    } else if (const auto placed = PathOf(name, AssetStore::TemplateSuffix)) {
        Assets::Load(*placed, TypeOf<GameObject>());
    } else if (const auto asset = PathOf(name, AssetStore::AssetSuffix)) {
        CheckAsset(*asset);
    } else {
        return false;
    }
    return true;
}

/// What reading a file costs the check, in bytes of text beside its own: for thousands of small files, a few hundred a
/// frame.
constexpr std::int64_t OpeningCost = 1 << 10;
/// What reading one sprite of the index, or one asset of a list, costs in bytes of text: each is looked for among the
/// files of every kind, so a few hundred a frame.
constexpr std::int64_t MemberCost = 1 << 10;

/// How many bytes of a sound's samples cost as much as one byte of text: they are only read and copied, as a digest
/// reads a file, while text is taken apart into tokens.
constexpr std::int64_t SoundBytesPerTextByte = 16;
/// How many pixels of a page cost as much to decode as one byte of text. A page cannot be decoded in pieces, and one
/// of the most pixels costs more than a frame's budget, so that it has its frame to itself.
constexpr std::int64_t PixelsPerTextByte = 2;

/// How far the check of one label's files has gone.
struct Checking {
    ContentTrial trial;
    std::filesystem::path folder;
    std::vector<std::string> names;
    /// The scene that the game started from, told before the trial's files are laid over the game's.
    std::string firstScene;
    std::size_t file = 0;
    /// The JSON file at hand, while it is parsed a piece at a time. Once it is open, the game's own reader finds it so
    /// in the trial's documents and does not parse it again.
    std::optional<ContentDocument::Opening> opening;
    /// The members of the sprite index or of a list of assets, while they are read a few hundred at a time, and how
    /// many have been.
    std::optional<std::vector<std::pair<std::string_view, ContentValue>>> members;
    std::size_t member = 0;
    /// The samples of the sound at hand, while they are read a piece at a time.
    std::optional<AudioClip::SampleReader> sound;

    /// Reads a member of the file at hand, as the game reads it when it is first asked for: a sprite of the index, as
    /// when it is first drawn, or an asset of a list.
    void ReadMember(const std::string& name, std::string_view key) const {
        if (name == Sprite::Index) {
            Assets::Load<Sprite>(key);
        } else {
            CheckAsset(fmt::format("{}#{}", *PathOf(name, AssetStore::AssetListSuffix), key));
        }
    }

    /// Goes on with the file at hand, and answers whether it has been read. `given` is what the frame began with.
    bool ReadFile(std::int64_t& budget, std::int64_t given) {
        const std::string& name = names[file];
        if (name.ends_with(".json")) {
            // A file of any size: its text a piece at a time, before anything of it is read.
            if (!opening) {
                opening.emplace(name);
                budget -= OpeningCost;
            }
            if (!opening->Step(budget)) {
                return false;
            }
        }
        if (name.ends_with(".png")) {
            // As a page is read when it is first drawn. It waits for a frame with its cost left, or with nothing spent.
            const std::int64_t cost = PagePixels(name) / PixelsPerTextByte;
            if (budget < std::min(cost, given)) {
                return false;
            }
            Pixels::DecodePng(ContentFiles::Read(name));
            budget -= cost;
        } else if (name == Sprite::Index || name.ends_with(AssetStore::AssetListSuffix)) {
            // The index may list tens of thousands of sprites, and a list as many assets.
            if (!members) {
                members = ContentDocument::Open(name).Root().Members();
            }
            for (; member < members->size(); ++member) {
                if (budget <= 0) {
                    return false;
                }
                ReadMember(name, (*members)[member].first);
                budget -= MemberCost;
            }
            members.reset();
            member = 0;
        } else if (const auto clip = SoundOf(name)) {
            // As a sound is read when it is first heard; a long one is read over many frames.
            if (!sound) {
                sound = Assets::Load<AudioClip>(*clip)->BeginReadingSamples();
                budget -= OpeningCost;
            }
            while (!sound->IsDone()) {
                if (budget <= 0) {
                    return false;
                }
                const std::int64_t read =
                    sound->Read(std::min(budget, std::numeric_limits<std::int64_t>::max() / SoundBytesPerTextByte) *
                                SoundBytesPerTextByte);
                budget -= (read + SoundBytesPerTextByte - 1) / SoundBytesPerTextByte;
            }
            sound.reset();
        } else if (CheckFile(name, firstScene)) {
            // What the reader made of it; a JSON document that no reader takes further is read once it is open.
            budget -= CostOf(name);
        }
        opening.reset();
        return true;
    }

    std::int64_t CostOf(const std::string& name) const {
        std::error_code unknown;
        const std::uintmax_t size = std::filesystem::file_size(folder / name, unknown);
        return OpeningCost + (unknown ? 0 : static_cast<std::int64_t>(size));
    }

    bool Step(std::int64_t& budget) {
        bool isDone = false;
        const std::int64_t given = budget;
        trial.Read([&] {
            for (; file < names.size(); ++file) {
                if (budget <= 0) {
                    return;
                }
                try {
                    if (!ReadFile(budget, given)) {
                        return;
                    }
                } catch (const std::exception& error) {
                    throw ContentError(fmt::format("'{}' does not read as content: {}", names[file], error.what()));
                }
            }
            isDone = true;
        });
        return isDone;
    }
};

}

ContentDownload::CheckStep DownloadedContentCheck::Begin(const std::string& folder,
                                                         const std::vector<std::string>& names) {
    auto checking = std::make_shared<Checking>(
        Checking{.trial = ContentTrial(folder), .folder = folder, .names = names, .firstScene = Assets::FirstScene()});
    return [checking](std::int64_t& budget) {
        try {
            if (checking->file < checking->names.size() && !checking->Step(budget)) {
                return false;
            }
        } catch (...) {
            checking->trial.Close();
            throw;
        }
        // What it read, let go of over the next frames if there is much of it.
        return checking->trial.Close(budget);
    };
}

void DownloadedContentCheck::Check(const std::string& folder, const std::vector<std::string>& names) {
    const ContentDownload::CheckStep step = Begin(folder, names);
    for (std::int64_t budget = std::numeric_limits<std::int64_t>::max(); !step(budget);
         budget = std::numeric_limits<std::int64_t>::max()) {
    }
}

}

#include "Engine/Content/ContentTrial.h"

#include "Engine/Base/Services.h"
#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/HierarchyReader.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/Font.h"

#include <limits>

namespace Kestrane::Engine {

ContentTrial::ContentTrial(std::filesystem::path folder) : _folder(std::move(folder)) {}

void ContentTrial::Read(const Action<>& read) {
    ContentFiles::ReadWithRoot(_folder, _tree, [&] {
        ContentDocument::ReadAside(_documents, [&] {
            AssetStore::ReadAside(_assets, [&] { Sprite::ReadAside(_pages, [&] { Font::ReadAside(_font, read); }); });
        });
    });
}

void ContentTrial::Close() {
    std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();
    Close(unlimited);
}

bool ContentTrial::Close(std::int64_t& budget) {
    // Each is let go of before what it was read from: the default font and the picture pages before the store of
    // assets, and that before the documents.
    _font.reset();
    _pages.reset();
    if (_assets) {
        bool isForgotten = false;
        Read([&] { isForgotten = _assets->Forget(budget); });
        // What reading made again of the font and the pages is empty.
        _font.reset();
        _pages.reset();
        if (!isForgotten) {
            return false;
        }
        _assets.reset();
    }
    if (!ContentDocument::LetGoOf(_documents, budget)) {
        return false;
    }
    _tree.reset();
    return true;
}

void ContentTrial::Run(const std::filesystem::path& folder, const Action<>& read) {
    ContentTrial trial(folder);
    RunThen([&] { trial.Read(read); }, [&trial] { trial.Close(); });
}

void ContentTrial::ReadScene(const std::string& path, const Action<Scene&>& inspect) {
    // Never loaded, so its objects are never woken; closing it destroys them as a failed load does.
    Scene& scene = World::Instance().OpenScene(path);
    RunThen(
        [&] {
            HierarchyReader::ReadScene(scene);
            inspect(scene);
        },
        [&scene] { World::Instance().CloseScene(scene); });
}

}

#include "Engine/Content/ContentTrial.h"

#include "Engine/Base/Services.h"
#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/HierarchyReader.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/Font.h"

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
    // Each is let go of before what it was read from: the default font and the picture pages before the store of
    // assets, and that before the documents.
    _font.reset();
    _pages.reset();
    if (_assets) {
        Read([this] { _assets->ForgetAll(); });
    }
    _assets.reset();
    _documents.reset();
    _tree.reset();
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

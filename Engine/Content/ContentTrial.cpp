#include "Engine/Content/ContentTrial.h"

#include "Engine/Base/Services.h"
#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/HierarchyReader.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/Font.h"

namespace Kestrane::Engine {

void ContentTrial::Run(const std::filesystem::path& folder, const Action<>& read) {
    // Each is let go of before what it was read from: the default font and the picture pages before the store of
    // assets, and that before the documents.
    ContentFiles::ReadWithRoot(folder, [&read] {
        ContentDocument::ReadAside(
            [&read] { AssetStore::ReadAside([&read] { Sprite::ReadAside([&read] { Font::ReadAside(read); }); }); });
    });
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

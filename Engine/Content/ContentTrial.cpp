#include "Engine/Content/ContentTrial.h"

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/HierarchyReader.h"
#include "Engine/Scene/World.h"

namespace Kestrane::Engine {

void ContentTrial::Run(const std::filesystem::path& folder, const Action<>& read) {
    // The store is let go of before the documents that its content was read from.
    ContentFiles::ReadWithRoot(folder,
                               [&read] { ContentDocument::ReadAside([&read] { AssetStore::ReadAside(read); }); });
}

void ContentTrial::ReadScene(const std::string& path) {
    // Never loaded, so its objects are never woken; closing it destroys them as a failed load does.
    Scene& scene = World::Instance().OpenScene(path);
    try {
        HierarchyReader::ReadScene(scene);
    } catch (...) {
        World::Instance().CloseScene(scene);
        throw;
    }
    World::Instance().CloseScene(scene);
}

}

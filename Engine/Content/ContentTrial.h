#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Base/Namespaces.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Kestrane::Engine {

class AssetStore;
class Scene;
struct AtlasPages;
struct ContentRoots;
struct DefaultFont;
struct OpenDocuments;

/// Reads content as it would be read with a folder of files laid over the game's, to find out before they are put into
/// use whether they can be; and then forgets all of it. It may read a piece at a time, in one frame after another: what
/// it has read is kept for the next piece, apart from what the game reads meanwhile.
class ContentTrial {
public:
    explicit ContentTrial(std::filesystem::path folder);

    /// Runs `read` with the files under the folder hiding those of the same names, on documents, assets, templates,
    /// picture pages and a default font of its own, which start empty and keep what it read for the next call. The
    /// game's own content tree, documents, assets and templates, pages and font are as they were once it returns or
    /// throws.
    void Read(const Action<>& read);
    /// Lets go of all that it read, its templates destroyed.
    void Close();
    /// The same, some `budget` bytes of text's worth, taken from it, so that a trial that has read tens of thousands of
    /// assets or documents lets go of them over frames; answers whether it has. It reads nothing more once it has
    /// begun.
    bool Close(std::int64_t& budget);

    /// Reads with a trial of its own, once, and closes it whether `read` returns or throws.
    static void Run(const std::filesystem::path& folder, const Action<>& read);
    /// Reads a scene's objects and their fields as a load does, waking none of them, hands the scene to `inspect`, and
    /// destroys them. Throws `ContentError` naming the file and the place, or what `inspect` throws.
    static void ReadScene(const std::string& path, const Action<Scene&>& inspect = {});

private:
    std::filesystem::path _folder;
    std::shared_ptr<ContentRoots> _tree;
    std::shared_ptr<OpenDocuments> _documents;
    std::shared_ptr<AssetStore> _assets;
    std::shared_ptr<AtlasPages> _pages;
    std::shared_ptr<DefaultFont> _font;
};

}

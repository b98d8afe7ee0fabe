#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Base/Namespaces.h"

#include <filesystem>
#include <string>

namespace Kestrane::Engine {

class Scene;

/// Reads content as it would be read with a folder of files laid over the game's, to find out before they are put into
/// use whether they can be; and then forgets all of it.
class ContentTrial {
public:
    /// Runs `read` with the files under `folder` hiding those of the same names, on documents, assets, templates,
    /// picture pages and a default font of its own, which start empty. Nothing that it read is left once it returns or
    /// throws: the content tree, the open documents, the loaded assets and templates, the pages and the font are as
    /// they were.
    static void Run(const std::filesystem::path& folder, const Action<>& read);
    /// Reads a scene's objects and their fields as a load does, waking none of them, hands the scene to `inspect`, and
    /// destroys them. Throws `ContentError` naming the file and the place, or what `inspect` throws.
    static void ReadScene(const std::string& path, const Action<Scene&>& inspect = {});
};

}

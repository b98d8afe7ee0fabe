#pragma once

#include "Engine/Base/Namespaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kestrane::Engine {

/// One entry of a label's manifest: {"files": [{"name": "Levels/One.json", "size": 120, "sha256": "..."}]}.
struct RemoteFile {
    /// Throws `FormatError`.
    static std::vector<RemoteFile> ReadManifest(std::string_view json);

    bool Matches(std::string_view bytes) const;

    std::string name;
    std::int64_t size = 0;
    std::string sha256;
};

/// The downloaded files of one label, under "content/LABEL" in the data folder.
class ContentCache {
public:
    explicit ContentCache(const std::string& label);

    /// Whether the name stays inside the folder that it is joined to.
    static bool IsSafeName(std::string_view name);

    /// Whether the file is there and undamaged.
    bool Holds(const RemoteFile& file) const;
    void Store(const RemoteFile& file, std::string_view bytes) const;
    /// Drops whatever the manifest no longer lists, and lets the rest hide the content that ships with the game.
    void Mount(const std::vector<RemoteFile>& manifest) const;

private:
    std::string PathOf(const RemoteFile& file) const { return _folder + "/" + file.name; }
    void DropUnlisted(const std::string& folder, const std::vector<RemoteFile>& manifest) const;

    std::string _folder;
};

}

#pragma once

#include "Engine/Base/Namespaces.h"
#include "Engine/Network/ManifestReader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrane::Engine {

/// One entry of a label's manifest: {"files": [{"name": "Levels/One.json", "size": 120, "sha256": "..."}]}.
struct RemoteFile {
    /// Throws `FormatError`.
    static std::vector<RemoteFile> ReadManifest(std::string_view json);
    /// One entry of a manifest, as a `ManifestReader` hands it out; a key that an entry does not have goes to `other`,
    /// if given. Throws `FormatError`, naming the entry for a size below 0.
    static RemoteFile Read(JsonReader& entry, const ManifestReader::Member& other = {});
    /// Throws `FormatError` naming the first name that cannot be a file of its own in one folder: one with a NUL, an
    /// empty part, "." or "..", an absolute one, one that is also the folder of another, or one listed twice.
    static void CheckNames(const std::vector<RemoteFile>& files);
    /// Whether the name stays inside the folder that it is joined to.
    static bool IsSafeName(std::string_view name);

    bool Matches(std::string_view bytes) const;
    bool Matches(std::int64_t otherSize, const std::string& otherSha256) const;
    bool operator==(const RemoteFile&) const = default;

    std::string name;
    std::int64_t size = 0;
    std::string sha256;
};

}

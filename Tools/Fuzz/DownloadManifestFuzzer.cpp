// The download manifest: the server's list of a label's files, their sizes and digests. Whatever it says, a name that
// leaves the cache must be refused before it is asked for, and a file must match only its own size.

#include "Engine/Network/ContentCache.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kestrane::Engine;
    std::vector<RemoteFile> files;
    try {
        files = RemoteFile::ReadManifest(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Kestrane::Error&) {
        return 0;
    }
    for (const RemoteFile& file : files) {
        // A name taken as safe must stay inside the cache's folder however the file system reads it.
        const std::filesystem::path folder = "/cache/label";
        const std::string placed = (folder / file.name).lexically_normal().string();
        if (RemoteFile::IsSafeName(file.name) &&
            (!placed.starts_with("/cache/label/") || file.name.find('\0') != std::string::npos)) {
            std::fprintf(stderr, "The name '%s' leaves the cache but is taken as safe.\n", file.name.c_str());
            std::abort();
        }
        if (file.size != 0 && file.Matches("")) {
            std::fprintf(stderr, "An empty file matches '%s' of %lld bytes.\n", file.name.c_str(),
                         static_cast<long long>(file.size));
            std::abort();
        }
    }
    return 0;
}

// The ZIP folder: an archive of save files handed in from outside, opened as a folder, each entry read, one entry
// changed, and the archive packed again. What is packed must unpack to the same entries.

#include "Core/FileFolders/ZipFileFolder.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kestrane::Core::Runtime;
    using namespace Kestrane::Engine;
    const std::string_view archive(reinterpret_cast<const char*>(data), size);
    Zip::Entries entries;
    try {
        entries = Zip::Unpack(archive);
    } catch (const Kestrane::Error&) {
        return 0;
    }
    try {
        ZipFileFolder folder(ZipArchiveMode::Update, archive);
        for (const auto& [name, content] : entries) {
            if (!folder.Exists(name) || folder.OpenRead(name)->ReadToEnd() != content) {
                Fail("The folder does not give entry '" + name + "' as the archive holds it.");
            }
        }
        const std::unique_ptr<Stream> stream = folder.OpenWrite("global.json");
        stream->Write(R"({"a":1})");
        stream->Close();
        std::string packed;
        folder.Dispose(packed);

        entries.Set("global.json", R"({"a":1})");
        const Zip::Entries unpacked = Zip::Unpack(packed);
        if (unpacked.Count() != entries.Count()) {
            Fail("A packed folder unpacks to another number of entries.");
        }
        for (const auto& [name, content] : entries) {
            if (!unpacked.Contains(name) || unpacked.At(name) != content) {
                Fail("A packed folder unpacks entry '" + name + "' differently.");
            }
        }
    } catch (const Kestrane::Error&) {
        // A name that the folder refuses, say.
    }
    return 0;
}

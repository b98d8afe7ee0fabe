// The content loader: a content file of the game's own kinds, a template, an asset or a list of assets, loaded through
// the asset store as the game loads its content. The first byte chooses the kind; the rest is the file. The types of
// the engine and the framework are known.

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Engine.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

using namespace Kestrane;
using namespace Kestrane::Engine;

/// The loaded files of a run stay cached until it ends, so a fresh run is started every so often.
constexpr int InputsPerRun = 500;

struct Run {
    std::filesystem::path folder;
    std::optional<Application> application;
    int inputs = 0;
};

Run& TheRun() {
    static Run run;
    return run;
}

void StartRun(Run& run) {
    run.application.reset();
    std::filesystem::remove_all(run.folder / "Content" / "Fuzz");
    std::filesystem::create_directories(run.folder / "Content" / "Fuzz");
    ApplicationSettings settings;
    settings.dataFolder = run.folder / "Data";
    settings.contentFolders = Application::InstalledContent();
    settings.contentFolders.push_back(run.folder / "Content");
    run.application.emplace(std::move(settings));
    run.inputs = 0;
}

void Load(const std::string& key) {
    try {
        (void)Assets::Load(key, TypeOf<Object>());
    } catch (const Error&) {
        // Malformed content is reported as an error that names the file, which is what the loader must do.
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Log::SetEcho(false);
    Run& run = TheRun();
    std::string pattern = std::filesystem::temp_directory_path() / "kestrane-content-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::abort();
    }
    run.folder = pattern;
    std::filesystem::create_directories(run.folder / "Data");
    StartRun(run);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    Run& run = TheRun();
    if (run.inputs == InputsPerRun) {
        StartRun(run);
    }
    const std::string name = "Fuzz/Input" + std::to_string(run.inputs++);
    const std::string_view suffixes[] = {AssetStore::TemplateSuffix, AssetStore::AssetSuffix,
                                         AssetStore::AssetListSuffix};
    const std::string_view suffix = suffixes[data[0] % std::size(suffixes)];
    std::ofstream(run.folder / "Content" / (name + std::string(suffix)), std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    if (suffix != AssetStore::AssetListSuffix) {
        Load(name);
    } else {
        // Each asset of the list by its name, as references name them.
        try {
            const ContentDocument list(name, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
            if (list.Root().IsObject()) {
                for (const auto& [member, value] : list.Root().Members()) {
                    Load(name + "#" + std::string(member));
                }
            }
        } catch (const Error&) {
        }
    }
    Assets::ReleaseUnreferenced();
    return 0;
}

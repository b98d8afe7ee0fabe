#include "Engine/Content/ContentFiles.h"

#include "Engine/Base/Services.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Kestrane::Engine {
namespace {

struct ContentRoots {
    /// The one that hides the others first.
    std::vector<std::filesystem::path> folders;
    std::int64_t generation = 0;
};

bool StaysInsideContent(const std::filesystem::path& name) {
    return name.is_relative() && std::ranges::find(name, std::filesystem::path("..")) == name.end();
}

}

void ContentFiles::AddRoot(std::filesystem::path folder) {
    auto& folders = Services::Get<ContentRoots>().folders;
    std::erase(folders, folder);
    folders.insert(folders.begin(), std::move(folder));
    ++Services::Get<ContentRoots>().generation;
}

void ContentFiles::RemoveRoot(const std::filesystem::path& folder) {
    auto& roots = Services::Get<ContentRoots>();
    if (std::erase(roots.folders, folder) > 0) {
        ++roots.generation;
    }
}

std::int64_t ContentFiles::Generation() {
    return Services::Get<ContentRoots>().generation;
}

void ContentFiles::ReadWithRoot(const std::filesystem::path& folder, const Action<>& read) {
    auto roots = std::make_shared<ContentRoots>(Services::Get<ContentRoots>());
    roots->folders.insert(roots->folders.begin(), folder);
    // A tree of its own: what is read from it is never taken for what the tree outside holds, nor the other way.
    ++roots->generation;
    Services::RunWith(std::move(roots), read);
}

std::optional<std::filesystem::path> ContentFiles::Find(std::string_view name) {
    if (StaysInsideContent(name) && name.find('\0') == std::string_view::npos) {
        for (const std::filesystem::path& folder : Services::Get<ContentRoots>().folders) {
            std::error_code ignored;
            if (std::filesystem::path file = folder / name; std::filesystem::is_regular_file(file, ignored)) {
                return file;
            }
        }
    }
    return std::nullopt;
}

std::string ContentFiles::Read(std::string_view name) {
    const std::optional<std::filesystem::path> file = Find(name);
    if (!file) {
        throw ContentError(std::string(name) + ": there is no such file");
    }
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) {
        throw ContentError(std::string(name) + ": the file cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> ContentFiles::List(std::string_view suffix) {
    std::vector<std::string> names;
    for (const std::filesystem::path& folder : Services::Get<ContentRoots>().folders) {
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
            if (entry.path().native().ends_with(suffix)) {
                names.push_back(entry.path().lexically_relative(folder).generic_string());
            }
        }
    }
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}

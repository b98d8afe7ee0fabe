#include "Engine/Content/ContentFiles.h"

#include "Engine/Base/Services.h"
#include "Engine/Files/FileSystem.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace Kestrane::Engine {
namespace {

/// A number that no tree has had before in this run, not even one read with a root of its own: what was read from one
/// tree is never taken for another's.
std::int64_t NewGeneration() {
    static std::int64_t last = 0;
    return ++last;
}

}

struct ContentRoots {
    struct Root {
        std::filesystem::path folder;
        /// The only files that it serves, if it is not all of them, sorted: thousands of names are taken in one
        /// frame.
        std::optional<std::vector<std::string>> names;
    };

    /// The one that hides the others first.
    std::vector<Root> roots;
    std::int64_t generation = NewGeneration();
};

namespace {

using ContentRoot = ContentRoots::Root;

bool StaysInsideContent(const std::filesystem::path& name) {
    return name.is_relative() && std::ranges::find(name, std::filesystem::path("..")) == name.end();
}

/// Where the root keeps the file, if it serves it.
std::optional<std::filesystem::path> FindIn(const ContentRoot& root, std::string_view name) {
    if (!root.names) {
        std::error_code ignored;
        std::filesystem::path file = root.folder / name;
        return std::filesystem::is_regular_file(file, ignored) ? std::optional(std::move(file)) : std::nullopt;
    }
    if (!std::ranges::binary_search(*root.names, name, std::less<>())) {
        return std::nullopt;
    }
    // The root is checked too: it may have been put in the folder's place since it was added.
    std::filesystem::path file = root.folder / name;
    if (!FileSystem::IsOwnFolder(root.folder.parent_path(), file.parent_path())) {
        return std::nullopt;
    }
    return FileSystem::KindOf(file) == std::filesystem::file_type::regular ? std::optional(std::move(file))
                                                                           : std::nullopt;
}

void EraseRoot(std::vector<ContentRoot>& roots, const std::filesystem::path& folder) {
    std::erase_if(roots, [&](const ContentRoot& root) { return root.folder == folder; });
}

}

void ContentFiles::AddRoot(std::filesystem::path folder, std::optional<std::vector<std::string>> names) {
    auto& roots = Services::Get<ContentRoots>();
    EraseRoot(roots.roots, folder);
    ContentRoot root{.folder = std::move(folder), .names = std::nullopt};
    if (names) {
        std::ranges::sort(*names);
        names->erase(std::unique(names->begin(), names->end()), names->end());
        root.names = std::move(names);
    }
    roots.roots.insert(roots.roots.begin(), std::move(root));
    roots.generation = NewGeneration();
}

void ContentFiles::RemoveRoot(const std::filesystem::path& folder) {
    auto& roots = Services::Get<ContentRoots>();
    const std::size_t count = roots.roots.size();
    EraseRoot(roots.roots, folder);
    if (roots.roots.size() < count) {
        roots.generation = NewGeneration();
    }
}

std::int64_t ContentFiles::Generation() {
    return Services::Get<ContentRoots>().generation;
}

void ContentFiles::ReadWithRoot(const std::filesystem::path& folder, std::shared_ptr<ContentRoots>& tree,
                                const Action<>& read) {
    if (!tree) {
        tree = std::make_shared<ContentRoots>(Services::Get<ContentRoots>());
        tree->roots.insert(tree->roots.begin(), {.folder = folder, .names = std::nullopt});
        // A tree of its own: what is read from it is never taken for what the tree outside holds, nor the other way.
        tree->generation = NewGeneration();
    }
    Services::RunWith(tree, read);
}

std::optional<std::filesystem::path> ContentFiles::Find(std::string_view name) {
    if (StaysInsideContent(name) && name.find('\0') == std::string_view::npos) {
        for (const ContentRoot& root : Services::Get<ContentRoots>().roots) {
            if (std::optional<std::filesystem::path> file = FindIn(root, name)) {
                return file;
            }
        }
    }
    return std::nullopt;
}

std::ifstream ContentFiles::Open(std::string_view name) {
    const std::optional<std::filesystem::path> file = Find(name);
    if (!file) {
        throw ContentError(std::string(name) + ": there is no such file");
    }
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) {
        throw ContentError(std::string(name) + ": the file cannot be read");
    }
    return stream;
}

std::string ContentFiles::Read(std::string_view name, std::optional<std::size_t> limit) {
    std::ifstream stream = Open(name);
    if (limit) {
        std::string head(*limit, '\0');
        stream.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(stream.gcount()));
        return head;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> ContentFiles::List(std::string_view suffix) {
    std::vector<std::string> names;
    for (const ContentRoot& root : Services::Get<ContentRoots>().roots) {
        if (root.names) {
            std::ranges::copy_if(*root.names, std::back_inserter(names),
                                 [&](const std::string& name) { return name.ends_with(suffix) && FindIn(root, name); });
            continue;
        }
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.folder, missing)) {
            if (entry.path().native().ends_with(suffix)) {
                names.push_back(entry.path().lexically_relative(root.folder).generic_string());
            }
        }
    }
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}

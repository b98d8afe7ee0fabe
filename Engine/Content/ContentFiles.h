#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Base/Namespaces.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrane::Engine {

struct ContentRoots;

/// The game's read-only files, seen as one tree laid together from several folders.
class ContentFiles {
public:
    /// Its files hide those of the folders added before it. Given `names`, the folder serves only the files of those
    /// names, and only as plain files below it, reached through no link.
    static void AddRoot(std::filesystem::path folder, std::optional<std::vector<std::string>> names = std::nullopt);
    /// Takes a folder out of the tree again; one that is not in it is no error.
    static void RemoveRoot(const std::filesystem::path& folder);
    /// The number of the tree as it is: each change that `AddRoot` and `RemoveRoot` make gives it a new one, which no
    /// tree has had before, not even one of `ReadWithRoot`, so that whatever keeps what it read from the files can tell
    /// that it may be out of date.
    static std::int64_t Generation();

    /// Runs `read` with `folder` as the root that hides all the others, and then puts the tree back as it was, whether
    /// `read` returns or throws. The tree that it reads, with a number of its own, is made in `tree` when that is
    /// empty, and kept there for the next call.
    static void ReadWithRoot(const std::filesystem::path& folder, std::shared_ptr<ContentRoots>& tree,
                             const Action<>& read);

    /// Where a file such as "Sounds/Pop.wav" really is. A name that leaves the tree is never found.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    /// The file to read as it goes, for one too large to hold or to read in one go. Throws `ContentError` naming the
    /// file.
    static std::ifstream Open(std::string_view name);
    /// Throws `ContentError` naming the file. Given `limit`, only that many bytes from its start, or fewer.
    static std::string Read(std::string_view name, std::optional<std::size_t> limit = std::nullopt);
    /// The names of all files that end in `suffix`, sorted.
    static std::vector<std::string> List(std::string_view suffix);
};

}

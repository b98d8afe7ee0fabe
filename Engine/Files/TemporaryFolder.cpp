/*
 * Makes a uniquely named folder and removes it with its contents on destruction.
 */
#include "Engine/Files/TemporaryFolder.h"

#include "Engine/Files/FileSystem.h"

#include <cstdlib>
#include <filesystem>

namespace Kestrane::Engine {

TemporaryFolder::TemporaryFolder() : _path(FileSystem::Combine(FileSystem::TemporaryDirectory(), "kestrane-XXXXXX")) {
    // `mkdtemp` replaces the X's in place, so `_path` then holds the real name.
    if (!mkdtemp(_path.data())) {
        throw IoError("Can't create a folder in '" + FileSystem::TemporaryDirectory() + "'.");
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}

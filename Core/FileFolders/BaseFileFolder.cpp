/*
 * Resolves each path against the top of the stack alone, or leaves it unchanged when nothing has
 * been pushed.
 */
#include "Core/FileFolders/BaseFileFolder.h"

#include "Engine/Files/FileSystem.h"

namespace Kestrane::Core::Runtime::inline FileFolders {

void BaseFileFolder::PopPath() {
    // Calling pop_back on an empty vector is undefined.
    if (_pathes.empty()) {
        throw InvalidOperationError("No path has been pushed.");
    }
    _pathes.pop_back();
}

std::string BaseFileFolder::GetFullPath(const std::string& path) const {
    return _pathes.empty() ? path : FileSystem::Combine(_pathes.back(), path);
}

}

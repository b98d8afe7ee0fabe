#include "Engine/Files/DataFolder.h"

#include "Engine/Application/Application.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

#include <unistd.h>

#include <cstdlib>

namespace Kestrane::Engine::DataFolder {

std::string PlayerDefault() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') {
        return FileSystem::Combine(dataHome, "kestrane");
    }
    const char* home = std::getenv("HOME");
    return FileSystem::Combine(home ? home : ".", ".local/share/kestrane");
}

std::string Prepare(const std::string& path) {
    FileSystem::CreateDirectory(path);
    // A folder that can be read but not written still holds the player's progress: the game starts from it, and
    // each save that fails says so in the log.
    if (access(path.c_str(), R_OK | X_OK) != 0) {
        throw IoError("Can't read the data folder '" + path + "'.");
    }
    if (access(path.c_str(), W_OK) != 0) {
        Log::Error("Can't write to the data folder '" + path + "': nothing will be saved.");
    }
    return std::filesystem::absolute(path);
}

std::string Path() {
    return Application::Settings().dataFolder;
}

std::string PathOf(const std::string& name) {
    return FileSystem::Combine(Path(), name);
}

}

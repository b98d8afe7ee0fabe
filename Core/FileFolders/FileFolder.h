#pragma once

#include "Core/FileFolders/BaseFileFolder.h"
#include "Engine/Files/FileSystem.h"

namespace Kestrane::Core::Runtime::inline FileFolders {

/// A folder of the device's file system.
class FileFolder final : public BaseFileFolder {
public:
    /// Renames a damaged file so that nothing overwrites it, and returns its new path.
    std::string SetAside(const std::string& path) { return FileSystem::SetAside(GetFullPath(path)); }

private:
    bool ExistsImpl(const std::string& fullPath) const override { return FileSystem::FileExists(fullPath); }
    std::unique_ptr<Stream> OpenReadImpl(const std::string& fullPath) override {
        return FileSystem::OpenRead(fullPath);
    }
    std::unique_ptr<Stream> OpenWriteImpl(const std::string& fullPath) override {
        return FileSystem::OpenWrite(fullPath);
    }
    void DeleteImpl(const std::string& fullPath) override { FileSystem::DeleteFile(fullPath); }
};

}

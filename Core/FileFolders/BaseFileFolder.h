/*
 * Turns each public call into a call of the matching private Impl method, with the path already
 * resolved by GetFullPath. Derived classes supply the storage and never see the stack, so pushing
 * or popping affects later calls but not streams that are already open.
 */
#pragma once

#include "Core/FileFolders/IFileFolder.h"

#include <vector>

namespace Kestrane::Core::Runtime::inline FileFolders {

/// Keeps the stack of base paths, and hands full paths to whatever stores the files.
class BaseFileFolder : public Object, public IFileFolder {
public:
    // Stored as given, not joined to the path below it: after pushing "a" and then "b", the file
    // "x" resolves against "b" alone.
    void PushPath(const std::string& path) override { _pathes.push_back(path); }
    void PopPath() override;
    bool Exists(const std::string& path) const override { return ExistsImpl(GetFullPath(path)); }
    std::unique_ptr<Stream> OpenRead(const std::string& path) override { return OpenReadImpl(GetFullPath(path)); }
    std::unique_ptr<Stream> OpenWrite(const std::string& path) override { return OpenWriteImpl(GetFullPath(path)); }
    void Delete(const std::string& path) override { DeleteImpl(GetFullPath(path)); }
    void Dispose() override {}

protected:
    std::string GetFullPath(const std::string& path) const;

private:
    virtual bool ExistsImpl(const std::string& fullPath) const = 0;
    virtual std::unique_ptr<Stream> OpenReadImpl(const std::string& fullPath) = 0;
    virtual std::unique_ptr<Stream> OpenWriteImpl(const std::string& fullPath) = 0;
    virtual void DeleteImpl(const std::string& fullPath) = 0;

    std::vector<std::string> _pathes;
};

}

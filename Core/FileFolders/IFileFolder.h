#pragma once

#include "Core/ObjectLifetime/IDisposable.h"
#include "Engine/Files/Stream.h"

namespace Kestrane::Core::Runtime::inline FileFolders {

/// Resolves short names against a base folder and opens streams on them. The caller closes each stream.
class IFileFolder : public virtual IDisposable {
public:
    /// Only the path pushed last counts, so each must be complete.
    virtual void PushPath(const std::string& path) = 0;
    virtual void PopPath() = 0;
    virtual bool Exists(const std::string& path) const = 0;
    virtual std::unique_ptr<Stream> OpenRead(const std::string& path) = 0;
    /// The file gets its new content, whole, when the stream is closed.
    virtual std::unique_ptr<Stream> OpenWrite(const std::string& path) = 0;
    virtual void Delete(const std::string& path) = 0;
};

}

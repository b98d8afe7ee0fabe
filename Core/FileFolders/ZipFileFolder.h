#pragma once

#include "Core/FileFolders/BaseFileFolder.h"
#include "Engine/Files/Zip.h"

#include <optional>

namespace Kestrane::Core::Runtime::inline FileFolders {

enum class ZipArchiveMode { Read, Create, Update };

/// A folder whose files are the entries of a ZIP archive in memory, to hand a set of files over as one block of bytes.
class ZipFileFolder final : public BaseFileFolder {
public:
    /// `buffer` is the archive to read or update.
    explicit ZipFileFolder(ZipArchiveMode mode, std::string_view buffer = {});

    void Dispose() override { _archive.reset(); }
    /// Also gives the finished archive; nothing if the folder has been disposed before.
    void Dispose(std::string& bytes);

private:
    bool ExistsImpl(const std::string& fullPath) const override;
    std::unique_ptr<Stream> OpenReadImpl(const std::string& fullPath) override;
    std::unique_ptr<Stream> OpenWriteImpl(const std::string& fullPath) override;
    void DeleteImpl(const std::string& fullPath) override { EntriesToChange().Remove(fullPath); }

    void CheckNotDisposed() const;
    Zip::Entries& EntriesToChange();

    ZipArchiveMode _mode;
    std::optional<Zip::Entries> _archive;
};

}

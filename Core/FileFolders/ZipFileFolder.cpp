/*
 * Keeps the archive unpacked in memory, where the folder operations work on its entries, and packs
 * it again when it is disposed with a buffer. An empty `_archive` marks the folder as closed, and
 * every operation on entries checks for that first.
 */
#include "Core/FileFolders/ZipFileFolder.h"

namespace Kestrane::Core::Runtime::inline FileFolders {

// Create ignores the buffer. The other modes start without entries when it is empty.
ZipFileFolder::ZipFileFolder(ZipArchiveMode mode, std::string_view buffer)
    : _mode(mode), _archive(mode == ZipArchiveMode::Create || buffer.empty() ? Zip::Entries() : Zip::Unpack(buffer)) {}

void ZipFileFolder::Dispose(std::string& bytes) {
    // Must pack before Dispose discards the entries.
    bytes = _archive ? Zip::Pack(*_archive) : std::string();
    Dispose();
}

bool ZipFileFolder::ExistsImpl(const std::string& fullPath) const {
    CheckNotDisposed();
    return _archive->Contains(fullPath);
}

std::unique_ptr<Stream> ZipFileFolder::OpenReadImpl(const std::string& fullPath) {
    if (!ExistsImpl(fullPath)) {
        throw IoError("The archive has no entry '" + fullPath + "'.");
    }
    return std::make_unique<MemoryStream>(_archive->At(fullPath));
}

std::unique_ptr<Stream> ZipFileFolder::OpenWriteImpl(const std::string& fullPath) {
    // The entry exists from the moment of opening. An existing one keeps its old content until the
    // stream delivers the new bytes, when the checks run again in case the folder has been closed
    // meanwhile.
    EntriesToChange().TryAdd(fullPath, {});
    auto stream = std::make_unique<MemoryStream>();
    stream->DeliverTo({this, [this, fullPath](const std::string& bytes) { EntriesToChange().Set(fullPath, bytes); }});
    return stream;
}

void ZipFileFolder::CheckNotDisposed() const {
    if (!_archive) {
        throw InvalidOperationError("The archive is closed.");
    }
}

Zip::Entries& ZipFileFolder::EntriesToChange() {
    CheckNotDisposed();
    if (_mode == ZipArchiveMode::Read) {
        throw NotSupportedError("The archive is open for reading only.");
    }
    return *_archive;
}

}

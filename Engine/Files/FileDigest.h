#pragma once

#include "Engine/Files/Digest.h"
#include "Engine/Files/FileSystem.h"

#include <cstdint>
#include <string>

namespace Kestrane::Engine {

/// The size and SHA-256 digest of a file, read a piece at a time, so that a large file is never held whole and no one
/// frame has to read all of it.
class FileDigest {
public:
    /// Throws `IoError` naming the path when it cannot be opened.
    explicit FileDigest(const std::string& path);
    FileDigest(FileDigest&& other) noexcept;
    FileDigest& operator=(FileDigest&& other) noexcept;
    FileDigest(const FileDigest&) = delete;
    FileDigest& operator=(const FileDigest&) = delete;
    ~FileDigest();

    /// Reads at most `maxBytes` more, and answers how many it read; 0 once the whole file has been read. Throws
    /// `IoError`.
    std::int64_t Read(std::int64_t maxBytes);
    bool IsDone() const { return _descriptor < 0; }

    /// The bytes read so far.
    std::int64_t Size() const { return _size; }
    /// The digest of the bytes read so far.
    std::string Sha256() const { return _digest.Text(); }
    /// The file's stamp as it was opened, before any of it was read.
    const FileSystem::FileStamp& Stamp() const { return _stamp; }
    /// When the stamp was taken, by the file system's clock.
    std::int64_t Taken() const { return _taken; }

private:
    void Close() noexcept;

    std::string _path;
    int _descriptor = -1;
    std::int64_t _size = 0;
    Digest::Sha256Builder _digest;
    FileSystem::FileStamp _stamp;
    std::int64_t _taken = 0;
};

}

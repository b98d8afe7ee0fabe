/*
 * Hashes a file over as many `Read` calls as the caller likes. The open descriptor is also the
 * progress mark: it is closed at the file's end, and `IsDone` tests just that.
 */
#include "Engine/Files/FileDigest.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace Kestrane::Engine {
namespace {

// Call it straight after the failed system call, while `errno` still holds the reason.
[[noreturn]] void ThrowIo(std::string_view action, const std::string& path) {
    throw IoError(fmt::format("Can't {} '{}': {}.", action, path, std::strerror(errno)));
}

}

FileDigest::FileDigest(const std::string& path) : _path(path), _descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0) {
        ThrowIo("open", _path);
    }
    try {
        _taken = FileSystem::Now();
        _stamp = FileSystem::StampOf(_descriptor);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the descriptor must be closed
        // here.
        Close();
        throw;
    }
}

FileDigest::FileDigest(FileDigest&& other) noexcept
    : _path(std::move(other._path)),
      _descriptor(std::exchange(other._descriptor, -1)),
      _size(other._size),
      _digest(std::move(other._digest)),
      _stamp(other._stamp),
      _taken(other._taken) {}

FileDigest& FileDigest::operator=(FileDigest&& other) noexcept {
    if (this != &other) {
        Close();
        _path = std::move(other._path);
        _descriptor = std::exchange(other._descriptor, -1);
        _size = other._size;
        _digest = std::move(other._digest);
        _stamp = other._stamp;
        _taken = other._taken;
    }
    return *this;
}

FileDigest::~FileDigest() {
    Close();
}

std::int64_t FileDigest::Read(std::int64_t maxBytes) {
    // One small buffer serves every piece, whatever the size of the file.
    std::array<char, 1U << 16U> buffer;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::int64_t total = 0;
    // A `maxBytes` of 0 also answers 0, so that alone doesn't prove the end was reached.
    while (!IsDone() && total < maxBytes) {
        // For a `maxBytes` of 100,000, this asks for 65,536 and then, after a full read, 34,464.
        const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(std::ssize(buffer), maxBytes - total));
        const ssize_t count = read(_descriptor, buffer.data(), wanted);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowIo("read", _path);
        }
        // Only an empty read marks the end: a file whose size equals `maxBytes` is not done until
        // the next call.
        if (count == 0) {
            Close();
            break;
        }
        _digest.Add(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
        _size += count;
        total += count;
    }
    return total;
}

void FileDigest::Close() noexcept {
    if (_descriptor >= 0) {
        close(std::exchange(_descriptor, -1));
    }
}

}

/*
 * Keeps the open state and the position, while derived streams supply the bytes and the commit
 * through virtual methods.
 */
#include "Engine/Files/Stream.h"

#include "Engine/Base/Services.h"

namespace Kestrane::Engine {

std::string Stream::ReadToEnd() {
    CheckOpen();
    std::string bytes = ReadBytes();
    _position += bytes.size();
    return bytes;
}

void Stream::Write(std::string_view bytes) {
    CheckOpen();
    try {
        WriteBytes(bytes);
    } catch (...) {
        // Closed before the release, so a later `Close` returns early and never commits what the
        // failed write left.
        _isOpen = false;
        Release();
        throw;
    }
    _position += bytes.size();
}

void Stream::Close() {
    // The flag falls before the commit, so a second call cannot commit again.
    if (!std::exchange(_isOpen, false)) {
        return;
    }
    RunThen([this] { Commit(); }, [this] { Release(); });
}

std::string Stream::ReadBytes() {
    throw NotSupportedError("The stream is not open for reading.");
}

void Stream::WriteBytes(std::string_view /*bytes*/) {
    throw NotSupportedError("The stream is not open for writing.");
}

void Stream::CheckOpen() const {
    if (!_isOpen) {
        throw InvalidOperationError("The stream is closed.");
    }
}

}

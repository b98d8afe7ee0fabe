#pragma once

#include "Engine/Base/Delegate.h"

#include <string>
#include <string_view>

namespace Kestrane::Engine {

/// Bytes on their way to or from a file, an archive or memory. Bytes are held in `std::string`.
///
/// What is written takes effect at `Close`. A stream that failed, or is dropped without being closed, leaves its target
/// as it was. Using a closed stream throws `InvalidOperationError`; reading or writing the wrong way round throws
/// `NotSupportedError`.
class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    bool IsOpen() const { return _isOpen; }
    /// How many bytes have been read or written.
    std::size_t Position() const { return _position; }

    std::string ReadToEnd();
    /// A write that fails closes the stream and discards everything.
    void Write(std::string_view bytes);
    /// Closing again does nothing.
    void Close();

protected:
    virtual std::string ReadBytes();
    virtual void WriteBytes(std::string_view bytes);
    virtual void Commit() {}
    /// Lets go of whatever the stream holds, committed or not.
    virtual void Release() noexcept {}

private:
    void CheckOpen() const;

    bool _isOpen = true;
    std::size_t _position = 0;
};

class MemoryStream final : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::string bytes) : _bytes(std::move(bytes)) {}

    /// The whole content, also after closing.
    const std::string& Bytes() const { return _bytes; }
    /// `receiver` gets the content when the stream is closed.
    void DeliverTo(Action<const std::string&> receiver) { _receiver = std::move(receiver); }

private:
    std::string ReadBytes() override { return _bytes.substr(Position()); }
    void WriteBytes(std::string_view bytes) override { _bytes.replace(Position(), bytes.size(), bytes); }
    void Commit() override { _receiver(_bytes); }

    std::string _bytes;
    Action<const std::string&> _receiver;
};

}

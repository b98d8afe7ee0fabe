#pragma once

#include "Core/Synchronization/INodeSerializer.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

/// The JSON text of saves and layouts. Malformed text throws `FormatError`, an integer beyond 64 bits `OverflowError`.
class JsonNodeSerializer final : public Object, public INodeSerializer {
public:
    explicit JsonNodeSerializer(bool isFormatted = false) : _isFormatted(isFormatted) {}

    /// Writes a byte-order mark first if the stream is at its start.
    void Serialize(Stream& stream, const NodePtr& node) override;
    /// Reads the first value and ignores whatever follows it. A text that opens with a comment gives no node.
    NodePtr Deserialize(Stream& stream) override;

    /// The text alone, without a mark.
    std::string Serialize(const NodePtr& node) const;
    /// Here nothing but comments may follow the value.
    NodePtr Deserialize(std::string_view json) const;

private:
    bool _isFormatted;
};

}

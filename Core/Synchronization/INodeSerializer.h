#pragma once

#include "Core/Synchronization/Node.h"
#include "Engine/Files/Stream.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

/// Turns a node tree into bytes and back. Both operations close the stream, once they have begun to use it.
class INodeSerializer {
public:
    virtual ~INodeSerializer() = default;
    virtual void Serialize(Stream& stream, const NodePtr& node) = 0;
    virtual NodePtr Deserialize(Stream& stream) = 0;
};

}

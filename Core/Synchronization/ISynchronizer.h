#pragma once

#include "Core/Synchronization/Node.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

/// Turns one whole value into one node and back. `T` is the field's own type, so for an asset it is a shared pointer.
template <class T>
class ISynchronizer {
public:
    virtual ~ISynchronizer() = default;
    virtual NodePtr Serialize(const T& value) = 0;
    virtual T Deserialize(const NodePtr& node) = 0;
};

/// Turns a map's key into the id of its node and back.
template <class T>
class IKeySynchronizer {
public:
    virtual ~IKeySynchronizer() = default;
    virtual std::string SerializeKey(const T& key) = 0;
    virtual T DeserializeKey(const std::string& text) = 0;
};

/// Describes which concrete type a `T` is, and makes a new, empty object from such a description.
template <class T>
class ISynchronizationFactory {
public:
    virtual ~ISynchronizationFactory() = default;
    virtual NodePtr Serialize(const std::shared_ptr<T>& object) = 0;
    virtual std::shared_ptr<T> Deserialize(const NodePtr& factoryNode) = 0;
};

}

#pragma once

#include "Core/ResourceLoading/IResourceHandle.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

/// A hold on an asset or a template.
template <class T>
class IAssetHandle : public virtual IResourceHandle {
public:
    /// Empty until the load has completed, if it failed, and once the asset has been released.
    virtual Loaded<T> GetAsset() const = 0;
};

template <class T>
using AssetHandlePtr = std::shared_ptr<IAssetHandle<T>>;

using TextAssetRef = AssetReference<TextAsset>;

}

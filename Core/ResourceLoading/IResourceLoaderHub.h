#pragma once

#include "Core/ResourceLoading/IResourceLoader.h"
#include "Core/ResourceLoading/IResourcePreloader.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

/// Answers for all loaders and preloaders below its object; a hub above it looks no further.
class IResourceLoaderHub : public virtual IResourceLoader, public virtual IResourcePreloader {};

}

#pragma once

#include "Core/Base/BaseScriptableObject.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {

/// Names a place that one scene publishes and others look up.
class TransformLookupId final : public BaseScriptableObject {};

}

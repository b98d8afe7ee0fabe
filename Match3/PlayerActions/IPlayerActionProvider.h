#pragma once

#include "Core/Core.h"
#include "Match3/PlayerActions/BasePlayerAction.h"

namespace Kestrane::Core::Runtime::inline General {
class DataCache;
}

namespace Kestrane::Match3::Runtime::inline PlayerActions {

/// Offers the moves of one kind.
class IPlayerActionProvider {
public:
    virtual ~IPlayerActionProvider() = default;

    /// Its actions are of this type, or derive from it.
    virtual bool IsPlayerActionTypeSupported(const TypeInfo& type) const = 0;
    virtual bool HasPlayerActions() const = 0;
    /// Appends. All providers of one collection share the cache.
    virtual void CollectPlayerActions(DataCache& dataCache, std::vector<PlayerActionPtr>& playerActions) = 0;
};

}

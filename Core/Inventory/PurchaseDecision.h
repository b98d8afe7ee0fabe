#pragma once

#include "Engine/Base/Namespaces.h"

#include <string>

namespace Kestrane::Core::Runtime::inline Inventory {

/// What a player who has run out of moves chose.
enum class PurchaseDecision { Continue, Close };

class PurchaseDecisionExtensions {
public:
    static std::string ToAnalyticsId(PurchaseDecision decision);
};

}

/*
 * Maps a purchase decision to the text that identifies it in analytics.
 */
#include "Core/Inventory/PurchaseDecision.h"

#include "Engine/Base/Log.h"

namespace Kestrane::Core::Runtime::inline Inventory {

std::string PurchaseDecisionExtensions::ToAnalyticsId(PurchaseDecision decision) {
    switch (decision) {
        case PurchaseDecision::Continue: return "purchase";
        case PurchaseDecision::Close: return "close";
    }
    // Reached only by a value outside the two cases, such as one cast from a number.
    Log::Error("Ivalid value for PurchaseDecision enum.");
    return {};
}

}

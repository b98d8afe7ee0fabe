#pragma once

#include "Core/Core.h"
#include "Engine/Collections/OrderedMap.h"
#include "Engine/Network/HttpRequest.h"

namespace Kestrane::Core::Runtime::inline CurrencyConversion {

struct ConversionPair {
    static void Describe(Type<ConversionPair>& type);

    std::string isoCurrencyCode;
    /// Units of this currency for one of the base currency.
    float currencyRate = 0;
};

/// Exchange rates of real currencies. They are authored, and can be refreshed from a web service for this run.
class CurrencyDatabase final : public BaseScriptableObject {
public:
    struct Conversion {
        bool isConverted = false;
        /// The original amount, unless it was converted.
        double amount = 0;
    };

    static void Describe(Type<CurrencyDatabase>& type);

    /// Does nothing at all while a refresh is running. One that fails is logged and keeps the rates.
    void UpdateConversionRate(Action<> onCompleted);
    Conversion Convert(const std::string& fromCode, const std::string& toCode, double amount);

private:
    void OnUpdateCompleted();

    /// {0} is the key and {1} the base currency. Never log the address.
    std::string _conversionAPIUrl;
    std::string _currencyConversionRateAPIKey;
    std::string _basicCurrency;
    std::vector<ConversionPair> _conversionRates;
    std::shared_ptr<HttpRequest> _updateRequest;
    Action<> _updateCompletedCallback;
    OrderedMap<std::string, float> _cachedConversionRateMap;
};

}

/*
 * Converts amounts between currencies through their rates to a common base, and replaces those
 * rates from a web answer on request. `UpdateConversionRate` starts a request and
 * `OnUpdateCompleted` takes in its result, with `_updateRequest` marking the time between them.
 * `Convert` looks rates up in a map that it builds from the list on first use and again after each
 * refresh.
 */
#include "Core/CurrencyConversion/CurrencyDatabase.h"

#include "Engine/Json/JsonReader.h"
#include "Engine/Strings/Format.h"
#include "Engine/Strings/Utf8.h"

namespace Kestrane::Core::Runtime::inline CurrencyConversion {
namespace {

std::vector<ConversionPair> ReadConversionRates(std::string_view answer) {
    using enum JsonToken::Kind;
    JsonReader reader(Utf8::FromBytes(answer), JsonReader::Extent::WholeText);
    const bool isObject = reader.Next().kind == BeginObject;
    // Skips the members before `rates` together with their values. The loop ends with the name
    // `rates` consumed, so the next token must open its object; if there is no such member, that
    // same check throws.
    while (isObject && reader.Peek().kind == Name && reader.Next().text != "rates") {
        reader.SkipValue();
    }
    if (!isObject || reader.Next().kind != BeginObject) {
        throw FormatError("Rates object is not found in the response data!");
    }

    std::vector<ConversionPair> rates;
    while (reader.Peek().kind == Name) {
        const std::string& code = reader.Next().text;
        const JsonToken& rate = reader.Next();
        // Text is accepted as well as numbers, so a rate written in quotes is converted too.
        if (rate.kind != Integer && rate.kind != Real && rate.kind != String) {
            throw FormatError("Rate value is incorrect type!");
        }
        rates.push_back({code, rate.ToFloat()});
    }
    return rates;
}

}

KESTRANE_TYPE(CurrencyDatabase);

void ConversionPair::Describe(Type<ConversionPair>& type) {
    type.Field("IsoCurrencyCode", &ConversionPair::isoCurrencyCode)
        .Field("CurrencyRate", &ConversionPair::currencyRate);
}

void CurrencyDatabase::Describe(Type<CurrencyDatabase>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_conversionAPIUrl", &CurrencyDatabase::_conversionAPIUrl)
        .Field("_currencyConversionRateAPIKey", &CurrencyDatabase::_currencyConversionRateAPIKey)
        .Field("_basicCurrency", &CurrencyDatabase::_basicCurrency)
        .Field("_conversionRates", &CurrencyDatabase::_conversionRates);
}

void CurrencyDatabase::UpdateConversionRate(Action<> onCompleted) {
    if (_updateRequest) {
        return;
    }
    _updateRequest = HttpRequest::Get(Format(_conversionAPIUrl, HttpRequest::Escape(_currencyConversionRateAPIKey),
                                             HttpRequest::Escape(_basicCurrency)));
    _updateCompletedCallback = std::move(onCompleted);
    // The request is stored before the handler is attached, because the handler takes it from
    // `_updateRequest`.
    _updateRequest->WhenDone({this, &CurrencyDatabase::OnUpdateCompleted});
}

CurrencyDatabase::Conversion CurrencyDatabase::Convert(const std::string& fromCode, const std::string& toCode,
                                                       double amount) {
    if (_cachedConversionRateMap.IsEmpty()) {
        for (const ConversionPair& pair : _conversionRates) {
            _cachedConversionRateMap.Set(pair.isoCurrencyCode, pair.currencyRate);
        }
    }
    const float* from = _cachedConversionRateMap.Find(fromCode);
    const float* to = _cachedConversionRateMap.Find(toCode);
    // An unknown code or a zero source rate returns the amount unchanged and marked as not
    // converted. The zero test guards the division below.
    if (!from || !to || *from == 0) {
        return {false, amount};
    }
    // Dividing by the source rate gives base units, and multiplying by the target rate leaves
    // them. With rates 0.5 and 2, an amount of 10 becomes 2 / 0.5 * 10 = 40.
    return {true, *to / *from * static_cast<float>(amount)};
}

void CurrencyDatabase::OnUpdateCompleted() {
    // Emptying the member first ends the running state, so the callback below may start another
    // refresh.
    const std::shared_ptr<HttpRequest> request = std::exchange(_updateRequest, nullptr);
    if (request->Status() == OperationStatus::Failed) {
        Log::Error(request->ErrorMessage(), this);
    } else {
        try {
            // The assignment happens only after the whole table has been parsed, so an answer that
            // throws halfway leaves the old rates complete.
            _conversionRates = ReadConversionRates(request->Body());
        } catch (const Error& error) {
            Log::Error(error.what(), this);
        }
    }
    // Makes the next `Convert` rebuild the map from the current list.
    _cachedConversionRateMap.Clear();
    // Runs after failures too. The member is emptied before the call, so a callback stored by a
    // new refresh is not overwritten.
    std::exchange(_updateCompletedCallback, {})();
}

}

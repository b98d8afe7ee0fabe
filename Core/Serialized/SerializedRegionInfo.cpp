/*
 * Maps a culture's numeric identifier to a region by searching a fixed table. Content sets only
 * the number; the codes, name and currency come from the matching row.
 */
#include "Core/Serialized/SerializedRegionInfo.h"

namespace Kestrane::Core::Runtime::inline Serialized {
namespace {

// Identifiers must stay unique, since the search returns the first match and a later duplicate
// would never be reached. The order of the rows does not affect the result.
constexpr RegionInfo KnownRegions[] = {
    {1028, "TW", "Taiwan", "TWD"},      {1029, "CZ", "Czechia", "CZK"},     {1030, "DK", "Denmark", "DKK"},
    {1031, "DE", "Germany", "EUR"},     {1032, "GR", "Greece", "EUR"},      {1033, "US", "United States", "USD"},
    {1035, "FI", "Finland", "EUR"},     {1036, "FR", "France", "EUR"},      {1038, "HU", "Hungary", "HUF"},
    {1040, "IT", "Italy", "EUR"},       {1041, "JP", "Japan", "JPY"},       {1042, "KR", "South Korea", "KRW"},
    {1043, "NL", "Netherlands", "EUR"}, {1044, "NO", "Norway", "NOK"},      {1045, "PL", "Poland", "PLN"},
    {1046, "BR", "Brazil", "BRL"},      {1049, "RU", "Russia", "RUB"},      {1053, "SE", "Sweden", "SEK"},
    {1054, "TH", "Thailand", "THB"},    {1055, "TR", "Turkey", "TRY"},      {1057, "ID", "Indonesia", "IDR"},
    {1058, "UA", "Ukraine", "UAH"},     {1066, "VN", "Vietnam", "VND"},     {1081, "IN", "India", "INR"},
    {2052, "CN", "China", "CNY"},       {2055, "CH", "Switzerland", "CHF"}, {2057, "GB", "United Kingdom", "GBP"},
    {2058, "MX", "Mexico", "MXN"},      {2070, "PT", "Portugal", "EUR"},    {3079, "AT", "Austria", "EUR"},
    {3081, "AU", "Australia", "AUD"},   {3082, "ES", "Spain", "EUR"},       {4105, "CA", "Canada", "CAD"},
};

}

void SerializedRegionInfo::Describe(Type<SerializedRegionInfo>& type) {
    type.Field("_lcid", &SerializedRegionInfo::_lcid);
}

const RegionInfo& SerializedRegionInfo::Info() const {
    // For example, 1031 returns the row for Germany with EUR. The reference points into the
    // constant table, so it stays valid after this object is gone.
    for (const RegionInfo& region : KnownRegions) {
        if (region.lcid == _lcid) {
            return region;
        }
    }
    // A default-constructed object holds 0, which has no row, so it throws here until an
    // identifier is set.
    throw ArgumentError("No known culture has the identifier " + std::to_string(_lcid) + ".", "lcid");
}

}

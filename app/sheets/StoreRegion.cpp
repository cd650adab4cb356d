/*
 * Maps the region and currency settings to the store region whose links the phone gets.
 */
#include "app/sheets/StoreRegion.h"

#include "engine/core/storage/Settings.h"

namespace QBGame {
namespace {

const Engine::Setting<std::string> c_RegionCountry{"region.country", "US",
                                                   "Two-letter region of the phone, which picks the store links"};
const Engine::Setting<std::string> c_RegionCurrency{"region.currency", "USD", "ISO currency of the phone's region"};

}  // namespace

std::string StoreRegion::Country() {
    return c_RegionCountry.Get();
}

std::string StoreRegion::Currency() {
    return c_RegionCurrency.Get();
}

// The order of the tests decides: "GBP" with "DE" gives UnitedKingdom when byPound is set and
// German when it is not, while "AUD" wins over every country. The comparisons are case-sensitive,
// so "fr" ends as International.
ERegion StoreRegion::Region(bool byPound) {
    const std::string currency = Currency();
    if (currency == "AUD") {
        return ERegion::Australian;
    }
    if (byPound && currency == "GBP") {
        return ERegion::UnitedKingdom;
    }
    const std::string country = Country();
    if (country == "FR") {
        return ERegion::French;
    }
    if (country == "ES") {
        return ERegion::Spanish;
    }
    if (country == "DE") {
        return ERegion::German;
    }
    return ERegion::International;
}

}  // namespace QBGame

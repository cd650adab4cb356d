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

}  // namespace QBGame

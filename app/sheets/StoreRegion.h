#pragma once

#include <string>

namespace QBGame {

/// The phone's region settings, as the store links read them: the two-letter region and the ISO currency. They are
/// settings ("region.country", "region.currency") so that a test or a user can be anywhere.
struct StoreRegion {
    static std::string Country();
    static std::string Currency();
};

}  // namespace QBGame

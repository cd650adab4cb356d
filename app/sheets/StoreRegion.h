#pragma once

#include <string>

#include "app/sheets/SheetEnums.h"

namespace QBGame {

/// The phone's region settings, as the store links read them: the two-letter region and the ISO currency. They are
/// settings ("region.country", "region.currency") so that a test or a user can be anywhere.
struct StoreRegion {
    static std::string Country();
    static std::string Currency();
    /// The region whose store links the phone gets: from the currency first (the Australian dollar, and the pound
    /// where `byPound`), then from the two-letter region; International for any other.
    static ERegion Region(bool byPound);
};

}  // namespace QBGame

#pragma once

#include "app/template/stats/StatsCard.h"

namespace QBGame::Gameplay {

enum class ETouchInputsStats { TouchCount = 0, MouseX = 1, MouseY = 2, Count = 3 };

/// The template's card of touch statistics; nothing fills it yet.
class TouchInputsStatsCard : public StatsCard<ETouchInputsStats, TouchInputsStatsCard> {
public:
    using StatsCard::StatsCard;
};

}  // namespace QBGame::Gameplay

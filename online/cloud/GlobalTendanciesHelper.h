#pragma once

#include <optional>
#include <vector>

#include "game/enums/GameEnums.h"
#include "online/cloud/CloudAnswers.h"

namespace Quorvel::PlayfabOnline::GlobalTendanciesHelper {

/// The most played songs of a mode: `Any`, `Classic` or `Feat`, for subscribed or free players. Nothing for another
/// mode, or when the answer lacks that map or the mode's list.
std::optional<std::vector<GetGlobalTendanciesSong>> GetGlobalTendanciesPerMode(
    const GetGlobalTendanciesResponse& answer, Quorvel::GameModes mode, bool subscribed);

}  // namespace Quorvel::PlayfabOnline::GlobalTendanciesHelper

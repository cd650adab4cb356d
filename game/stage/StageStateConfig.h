#pragma once

#include <cstdint>

#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel::MultiplayerShared {

/// How the stage server times its rounds, as the content server's "StageStateConfig.json" gives it. The backend
/// client keeps it for the stage features; the app reads none of its values.
struct StageStateConfig {
    static void Describe(Engine::TypeBuilder<StageStateConfig>& type);

    std::int32_t LOADING_DURATION = 0;
    std::int32_t INGAME_START_DELAY = 0;
    std::int32_t PODIUM_DURATION = 0;
    std::int32_t REWARDS_DURATION = 0;
    std::int32_t WAITING_DURATION = 0;
    std::int32_t SONG_SELECTION_HISTORY_SIZE = 0;
};

}  // namespace Quorvel::MultiplayerShared

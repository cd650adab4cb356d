#pragma once

namespace QBGame::Services {

/// How a video ended, or why it never started.
enum class EAdResult {
    Failed_NoInternet = 0,
    Failed_NotInitialized = 1,
    Failed_NotReady = 2,
    Failed_NoPlacementId = 3,
    Failed_AlreadyPlayingAd = 4,
    Failed = 5,
    Skipped = 6,
    Finished = 7,
};

}  // namespace QBGame::Services

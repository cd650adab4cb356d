#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "engine/audio/mixer/DeviceClock.h"
#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {

/// What a mixer shares with its channels and groups, which may outlive it.
struct MixState {
    /// Held while a block is mixed and while the graph is changed. Volumes, pauses, frequencies and positions do not
    /// take it, so that a frame's usual work never holds up the mixer.
    std::recursive_mutex Mutex;
    /// Seconds on a steady clock.
    std::function<double()> Now;
    /// Frames mixed so far; while a block is mixed, the frame at which it starts.
    std::atomic<std::int64_t> Frames = 0;
    DeviceClock Clock{c_MixRate};
};

}  // namespace Engine::Audio

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/audio/mixer/DeviceClock.h"
#include "engine/audio/mixer/MixChanges.h"
#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {

/// What a mixer shares with its channels and groups, which may outlive it.
struct MixState {
    /// Changes to the graph (inputs, processors, fade points, pauses, stops, positions) reach the mixer here, so that
    /// it never waits for the main thread. Volumes, pans and frequencies are set directly.
    MixChanges Changes;
    /// Seconds on a steady clock.
    std::function<double()> Now;
    /// Frames mixed so far; while a block is mixed, the frame at which it starts.
    std::atomic<std::int64_t> Frames = 0;
    DeviceClock Clock{c_MixRate};
};

}  // namespace Engine::Audio

#pragma once

#include <chrono>

#include "engine/core/object/Edition.h"

namespace QBGame {

/// The clock corrected by the backend's server time: once the server's UTC time is given, every reader gets the
/// local UTC clock shifted by the difference then measured. Each edition's backend sets its own. Main thread only.
class TimeHelper {
public:
    using Clock = std::chrono::system_clock;

    /// The local clock before any server time.
    static Clock::time_point UtcNow(Engine::Edition edition = Engine::CreationEdition());
    static void SetUtcNow(Clock::time_point serverUtc, Engine::Edition edition = Engine::CreationEdition());
    static Clock::duration DiffLocalServer(Engine::Edition edition = Engine::CreationEdition());

    static Clock::time_point CurrentUtc(Engine::Edition edition = Engine::CreationEdition());
    static void SetCurrentUtc(Clock::time_point utc, Engine::Edition edition = Engine::CreationEdition());
    /// Stores the local UTC clock as CurrentUtc.
    static void StoreCurrentUtc(Engine::Edition edition = Engine::CreationEdition());
};

}  // namespace QBGame

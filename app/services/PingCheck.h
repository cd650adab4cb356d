#pragma once

#include <string>

#include "engine/core/object/Routine.h"

namespace QBGame {

/// The internet check by ping that both editions' services share: pings `address` and hands `connected` the outcome
/// once the answer came or 2 seconds of real time passed (the game's time scale does not matter). A ping still
/// pending at the limit, or one that reports a negative time, counts as not connected.
Engine::Routine PingForInternet(std::string address, bool* connected);

}  // namespace QBGame
